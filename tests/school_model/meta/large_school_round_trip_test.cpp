/*
 * Fills a large school, saves it to JSON, loads it and saves again, to show that loading loses no
 * state and that saved text becomes stable. The clock is fixed to one moment throughout, so
 * passing time cannot alter a save. Each load starts from reset static state and registers its own
 * root in Models, while the test keeps the earlier roots alive for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/large_school.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

const DateTime kSaved = DateTime::FromCivil(2019, 1, 1, 10);

std::shared_ptr<MetaModelBase> Load(const std::string& text) {
    // The reset comes first so that nothing from the previous school leaks in, and the clock is
    // fixed again after it. The snapshot is read before Start(), which then runs on the loaded
    // data.
    ResetStaticState();
    GameClock::SetFixed(kSaved);
    auto root = std::make_shared<MetaModelBase>();
    root->Deserialize(MetaByteSnapshot::FromJson(text));
    root->Start();
    Models::Add<MetaModelBase>(root);
    return root;
}

TEST(LargeSchoolRoundTrip, AFullSchoolInEveryStateSavesLoadsAndSavesTheSameText) {
    test::SchoolBalance balance;
    ResetStaticState();
    GameClock::SetFixed(kSaved);
    auto root = std::make_shared<MetaModelBase>();
    root->Start();
    Models::Add<MetaModelBase>(root);
    const std::vector<RoomType> types = {RoomType::Rest,      RoomType::Medical,       RoomType::Bank,
                                         RoomType::BattleTraining, RoomType::GoldMine, RoomType::DiningRoom,
                                         RoomType::Barracks,  RoomType::FoodStorage,   RoomType::Missions,
                                         RoomType::Toilet,    RoomType::PrincipalRoom, RoomType::Storage};
    test::FillLargeSchool(*root, types, 240);
    // These checks guard the test itself: a round trip over a school that was barely filled would
    // prove little.
    ASSERT_EQ(root->Units().All().size(), 240u);
    ASSERT_GT(root->Building().Rooms().size(), 100u);
    for (const RoomType type : types) {
        EXPECT_FALSE(root->Building().GetRoomsByType(type).empty()) << EnumName(type);
    }
    const std::string first = root->Serialize().ToJson();

    auto loaded = Load(first);
    // Assault attackers are counted but not written; every other unit comes back, in its state.
    EXPECT_EQ(loaded->Units().All().size(), 210u);
    int employed = 0;
    int queued = 0;
    int training = 0;
    int pickup = 0;
    int disabled = 0;
    int away = 0;
    for (const auto& unit : loaded->Units().All()) {
        employed += unit->JobRoom() != nullptr ? 1 : 0;
        queued += unit->QueuePlace >= 0 ? 1 : 0;
        training += unit->Params[UnitParam::LeftTrainingTime] > 0.0f ? 1 : 0;
        pickup += unit->HasFlag(UnitFlag::WaitingForExpPickup) ? 1 : 0;
        disabled += unit->IsDisabled() ? 1 : 0;
        away += unit->HasFlag(UnitFlag::OnMission) ? 1 : 0;
        EXPECT_FALSE(unit->HasAnyFlag(UnitFlag::Dragging));
    }
    // One unit can add to several tallies. Some are checked as lower bounds and others exactly,
    // with 30 units each for pickup, disabled and away.
    EXPECT_GE(employed, 60);
    EXPECT_GE(training, 15);
    EXPECT_GT(queued, 0);
    EXPECT_EQ(pickup, 30);
    EXPECT_EQ(disabled, 30);
    EXPECT_EQ(away, 30);
    EXPECT_EQ(loaded->Data().QuestsStatuses.size(), 12u);
    EXPECT_EQ(loaded->Data().OfferStatuses.size(), 3u);
    ASSERT_EQ(loaded->Data().Missions.size(), 1u);
    EXPECT_EQ(loaded->Data().Missions.front().Units.size(), 30u);
    EXPECT_EQ(loaded->Building().Rooms().size(), root->Building().Rooms().size());

    const std::string second = loaded->Serialize().ToJson();
    const std::string third = Load(second)->Serialize().ToJson();
    // Returns up to 160 characters of the first text, starting 80 before the point where the two
    // part. The max keeps the start at 0 when they differ early: a mismatch at 30 would otherwise
    // ask for position -50. Only the first argument's text is returned, so the message below calls
    // it both ways round.
    const auto firstDifference = [](const std::string& a, const std::string& b) {
        const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        return a.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at.first - a.begin() - 80)), 160);
    };
    // The second and third saves are compared, not the first. The first was written by a school of
    // 240 live units, 30 of which do not come back. From the second save on, loading and saving
    // must change nothing.
    EXPECT_EQ(third, second) << firstDifference(third, second) << "\n" << firstDifference(second, third);
    ResetStaticState();
}

}  // namespace
}  // namespace vh
