// The session recorder's lines, one per recorded kind of event.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/battle_types.h"
#include "battle/dormant/battle_events_handler.h"
#include "core/events/event_enums.h"

namespace vh::battle {
namespace {

TEST(BattleEventsHandler, EachRecordedEventHasItsLineAndOthersHaveNone) {
    struct Case {
        // Carries values of both BattleEvents and GlobalEvents, so the one formatter can be asked
        // about either.
        EventValue type;
        EventArgs arguments;
        // Having no value means that no line is written, which an empty string would not match.
        std::optional<std::string> line;
    };
    // Amounts are written without trailing zeros, 30.0f as 30 and 7.25f as 7.25. UnitDie is given
    // only the fallen unit here, so its line ends right after "from " instead of being dropped.
    const Case cases[] = {
        {EventValue(BattleEvents::Start), {BattleType::Campaign, 12.5f}, "[Start], time: 12.5"},
        {EventValue(BattleEvents::HitEnemy),
         {"Ann", "Bob", EventArg::Record(Damage{DamageType::Normal, 30.0f})},
         "[HitEnemy], Ann, target: Bob, damage: 30"},
        {EventValue(BattleEvents::TakeDamage), {"Bob", "Ann", 7.25f}, "[TakeDamage], Bob, from Ann, damage: 7.25"},
        {EventValue(BattleEvents::UnitDie), {"Bob"}, "[UnitDie], Bob, from "},
        {EventValue(BattleEvents::ItemUsed), {"Ann", int32_t{4}}, "[ItemUsed], Ann, item: 4"},
        {EventValue(BattleEvents::FullMana), {"Ann"}, std::nullopt},
        {EventValue(GlobalEvents::SchoolLevelUp), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleEventsHandler::FormatLine(c.type, c.arguments), c.line) << c.type.Name();
    }
}

}  // namespace
}  // namespace vh::battle
