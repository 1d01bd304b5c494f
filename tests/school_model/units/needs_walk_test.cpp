#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

/// A school unit whose maximum health is a fixed 100, as a battle balance would give it.
class PatientUnit final : public MetaUnitModelBase {
public:
    PatientUnit() : MetaUnitModelBase(UnitType::Geek, UnitClass::Kid) {}
    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool) const override {
        return spec == BattleSpecs::MaxHP ? 100.0f : 1.0f;
    }
};

/// A ground floor with the entrance at cells 0-1, stairs at 2-3 up to floor 1 and a mine at cells 6-7; each case
/// adds its own rooms.
class NeedsWalkTest : public ::testing::Test {
protected:
    NeedsWalkTest() { NewSchool(); }
    ~NeedsWalkTest() override { ResetStaticState(); }

    void NewSchool() {
        ResetStaticState();
        GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
        Build(RoomType::Entrance, 0, 0);
        Build(RoomType::Stairs, 0, 2);
        Build(RoomType::Stairs, 1, 2);
        mine = Build(RoomType::GoldMine, 0, 6);
    }
    std::shared_ptr<RoomModelBase> Build(RoomType type, int floor, int cell) {
        auto room = root->Building().BuildRoom(type, static_cast<int8_t>(floor), static_cast<uint8_t>(cell),
                                               RoomSize::Small, 1, false);
        root->Building().UpdateMatrixAndConnections();
        return room;
    }
    /// A worker of the mine, standing in it, with a health need.
    std::shared_ptr<PatientUnit> Worker() {
        auto unit = std::make_shared<PatientUnit>();
        unit->SetId(1, false);
        unit->Callbacks = root->Callbacks();
        unit->Params[UnitParam::Health] = 95.0f;
        root->Units().Deserialized.push_back(unit);
        Models::Get<JobRooms>()->Assign(mine, unit, 0);
        unit->PlaceAtRoom(mine, false);
        unit->CurrentNeeds = {UnitParam::Health};
        return unit;
    }

    test::SchoolBalance balance;
    std::shared_ptr<MetaModelBase> root;
    std::shared_ptr<RoomModelBase> mine;
};

TEST_F(NeedsWalkTest, AUnitWalksToTheNearestReadyRoomThatRestoresItsNeed) {
    struct Room {
        RoomType type;
        int floor;
        int cell;
        bool beingBuilt = false;
    };
    struct Case {
        const char* name;
        std::vector<Room> rooms;     // in building order
        std::pair<int, int> chosen;  // floor and cell; (-9, -9) when the unit stays
    };
    constexpr std::pair<int, int> kStays{-9, -9};
    for (const Case& c : {
             Case{"equal costs: the one listed first", {{RoomType::Medical, 0, 8}, {RoomType::Medical, 0, 4}}, {0, 8}},
             Case{"the cheaper one though listed later",
                  {{RoomType::Empty, 0, 4}, {RoomType::Medical, 1, 4}, {RoomType::Medical, 0, 8}},
                  {0, 8}},
             Case{"a room being built is passed over",
                  {{RoomType::Medical, 0, 8, true}, {RoomType::Empty, 0, 4}, {RoomType::Medical, 1, 4}},
                  {1, 4}},
             Case{"a lone room up the stairs", {{RoomType::Empty, 0, 4}, {RoomType::Medical, 1, 4}}, {1, 4}},
             Case{"a lone room no path reaches", {{RoomType::Empty, 0, 4}, {RoomType::Medical, 1, 8}}, kStays},
             Case{"unreachable rooms are no nearest",
                  {{RoomType::Empty, 0, 4}, {RoomType::Medical, 1, 8}, {RoomType::Medical, 1, 12}},
                  kStays},
             Case{"no restoring room at all", {}, kStays},
         }) {
        SCOPED_TRACE(c.name);
        NewSchool();
        for (const Room& room : c.rooms) {
            const auto built = Build(room.type, room.floor, room.cell);
            if (room.beingBuilt) {
                built->WaitDuration(10.0f, 10.0f);
            }
        }
        auto unit = Worker();
        auto rooms = root->Callbacks().GetRoomsByType(RoomType::Medical);
        std::erase_if(rooms, [](const auto& room) { return !room->IsReady(); });
        const auto [nearest, path] = unit->SelectNearestRoomAndPath(rooms);
        const bool went = unit->TryToGoRestoreNeed(UnitParam::Health);
        if (c.chosen == kStays) {
            EXPECT_FALSE(went);
            EXPECT_EQ(unit->CurrentRoom(), mine);
            EXPECT_FALSE(unit->HasFlag(UnitFlag::TryingRestoreNeed));
            continue;
        }
        EXPECT_TRUE(went);
        ASSERT_NE(unit->CurrentRoom(), nullptr);
        EXPECT_EQ(unit->CurrentRoom()->Floor(), c.chosen.first);
        EXPECT_EQ(unit->CurrentRoom()->FirstCell(), c.chosen.second);
        EXPECT_TRUE(unit->HasFlag(UnitFlag::TryingRestoreNeed));
        if (rooms.size() > 1) {  // a lone room is taken without the comparison
            EXPECT_EQ(nearest, unit->CurrentRoom());
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), mine);
            EXPECT_EQ(path.back(), nearest);
        }
    }
}

TEST_F(NeedsWalkTest, AServedUnitLeavesWithTheNeedRestoredAndWalksBackToItsJob) {
    Build(RoomType::Empty, 0, 4);
    const auto medical = Build(RoomType::Medical, 1, 4);
    auto unit = Worker();
    std::vector<UnitParam> finished;
    const ScopedConnection watch = unit->NeedsFinishedAlert.Connect([&](UnitParam need) { finished.push_back(need); });
    ASSERT_TRUE(unit->TryToGoRestoreNeed(UnitParam::Health));
    ASSERT_EQ(unit->CurrentRoom(), medical);

    // The scene marks the unit as restoring once it reaches a place there; health then rises at the row's rate.
    unit->SetFlag(UnitFlag::RestoringNeed);
    root->Update(1.0f, true);
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 100.0f);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::RestoringNeed));
    EXPECT_TRUE(unit->CurrentNeeds.empty());
    // Once as restoring starts, once as the need is met.
    EXPECT_EQ(finished, std::vector<UnitParam>({UnitParam::Health, UnitParam::Health}));

    // The school form of the walk ends at once in the last room of the room path.
    unit->GoToRoom(unit->JobRoom(), {}, true);
    EXPECT_EQ(unit->CurrentRoom(), mine);
}

TEST_F(NeedsWalkTest, AUnitKnockedOutInAFightSetsOffForTheInfirmaryAtItsFirstStepInTheSchool) {
    Build(RoomType::Empty, 0, 4);
    const auto medical = Build(RoomType::Medical, 1, 4);
    auto unit = Worker();
    unit->CurrentNeeds.clear();
    unit->SetFlag(UnitFlag::Battling);
    ASSERT_TRUE(unit->TakeDamage(-500.0f));
    ASSERT_TRUE(unit->IsDisabled());
    // Still in the fight: the damage asks for nothing, and the school's step leaves its health alone.
    root->Update(1.0f, true);
    EXPECT_EQ(unit->CurrentRoom(), mine);
    EXPECT_TRUE(unit->CurrentNeeds.empty());

    unit->ClearFlag(UnitFlag::Battling);
    root->Update(1.0f, true);
    EXPECT_EQ(unit->CurrentNeeds, std::vector<UnitParam>({UnitParam::Health}));
    EXPECT_EQ(unit->CurrentRoom(), medical);
    EXPECT_TRUE(unit->HasFlag(UnitFlag::TryingRestoreNeed));
    EXPECT_TRUE(unit->IsDisabled()) << "nothing healed it yet";

    // There it rises at the room's rate, on its feet again with the first point.
    unit->SetFlag(UnitFlag::RestoringNeed);
    root->Update(1.0f, true);
    EXPECT_FALSE(unit->IsDisabled());
    EXPECT_GT(unit->Params[UnitParam::Health], 0.0f);
}

TEST_F(NeedsWalkTest, AKnockedOutUnitWithNoInfirmaryKeepsItsNeedAndStays) {
    auto unit = Worker();
    unit->CurrentNeeds.clear();
    unit->SetFlag(UnitFlag::Battling);
    ASSERT_TRUE(unit->TakeDamage(-500.0f));
    unit->ClearFlag(UnitFlag::Battling);
    for (int step = 0; step < 3; ++step) {
        root->Update(1.0f, true);
    }
    EXPECT_EQ(unit->CurrentNeeds, std::vector<UnitParam>({UnitParam::Health})) << "the need is listed once";
    EXPECT_EQ(unit->CurrentRoom(), mine);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::TryingRestoreNeed));
    EXPECT_TRUE(unit->IsDisabled());
    EXPECT_EQ(unit->Params[UnitParam::Health], 0.0f);
}

}  // namespace
}  // namespace vh
