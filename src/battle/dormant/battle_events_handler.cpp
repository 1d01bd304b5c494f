/*
 * Turns battle events into readable lines of a session text and writes that text to disk on
 * request. Initialization connects OnAction to the application's event signal; from then on each
 * event goes through FormatLine, and only those that yield a line are logged. The connection and
 * the text are static, so one session is shared by all callers until Reset drops both.
 */
#include "battle/dormant/battle_events_handler.h"

#include <fstream>

#include <fmt/format.h>

#include "base/static_reset.h"
#include "battle/battle_types.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "core/tools/game_clock.h"

namespace vh::battle {
namespace {

// An index past the end gives empty text, so an event raised with fewer arguments still gets its
// line, with a blank in that place.
std::string ArgumentText(const EventArgs& arguments, std::size_t index) {
    if (index >= arguments.size()) {
        return {};
    }
    const EventArg& argument = arguments[index];
    // Units and damage records are tried before the visit, which would otherwise turn both into
    // "null".
    if (const auto* unit = argument.Object<BattleUnitModel>()) {
        return unit->ToString();
    }
    if (const Damage* damage = argument.RecordAs<Damage>()) {
        return fmt::format("{}", damage->Value);
    }
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<V, uint8_t> || std::is_same_v<V, int32_t> || std::is_same_v<V, float>) {
                return fmt::format("{}", value);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<V, EventValue>) {
                return std::string(value.Name());
            } else {
                return "null";  // nothing, a unit already gone, or a record of another kind
            }
        },
        argument.Get());
}

}  // namespace

void BattleEventsHandler::Initialization() {
    // Dropping the earlier connection first keeps a repeated call from logging every event twice.
    // The text is not cleared here; Reset does that.
    _listening.Disconnect();
    _listening = AppEventsProvider::Action().Connect(&OnAction);
    const DateTime::Civil now = GameClock::Now().ToCivil();
    Log(fmt::format("BATTLE SESSION: {:02}:{:02}:{:02}", now.hour, now.minute, now.second));
}

void BattleEventsHandler::OnAction(const EventValue& type, const EventArgs& arguments) {
    if (const std::optional<std::string> line = FormatLine(type, arguments)) {
        Log(*line);
    }
}

std::optional<std::string> BattleEventsHandler::FormatLine(const EventValue& type, const EventArgs& arguments) {
    // Events of other enums share the same signal and are dropped here.
    const std::optional<BattleEvents> event = type.As<BattleEvents>();
    if (!event) {
        return std::nullopt;
    }
    const std::string name(type.Name());
    const auto arg = [&arguments](std::size_t index) { return ArgumentText(arguments, index); };
    switch (*event) {
        case BattleEvents::Start:
        case BattleEvents::End:
            // Argument 0 is left out of the line; the time is read from argument 1.
            return fmt::format("[{}], time: {}", name, arg(1));
        case BattleEvents::HitEnemy:
            return fmt::format("[{}], {}, target: {}, damage: {}", name, arg(0), arg(1), arg(2));
        case BattleEvents::TakeDamage:
        case BattleEvents::CriticalAttack:
            return fmt::format("[{}], {}, from {}, damage: {}", name, arg(0), arg(1), arg(2));
        case BattleEvents::AvoidAttack:
        case BattleEvents::UnitDie:
            return fmt::format("[{}], {}, from {}", name, arg(0), arg(1));
        case BattleEvents::ItemUsed:
            return fmt::format("[{}], {}, item: {}", name, arg(0), arg(1));
        default:
            return std::nullopt;
    }
}

void BattleEventsHandler::SaveSessionLog(const std::string& dataFolder, const std::string& path) {
    // Truncation replaces the previous file, and the text stays in memory, so a later save writes
    // the whole session again. If the file cannot be opened, nothing is written and no error is
    // reported.
    std::ofstream(path.empty() ? dataFolder + "/BattleLogs.txt" : path, std::ios::binary | std::ios::trunc) << _text;
}

void BattleEventsHandler::Reset() {
    _listening.Disconnect();
    _text.clear();
}

namespace {

// The constant exists for its initializer, which registers Reset during static initialization.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleEventsHandler::Reset(); });

}  // namespace

}  // namespace vh::battle
