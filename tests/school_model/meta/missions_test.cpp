/*
 * Runs the missions component over a real meta model with a fixed clock, two units and the mission
 * rows of the test balance. A mission takes its units away by setting OnMission, Update moves its
 * time on, and completing it brings them back. The statuses live in the root's data and not in the
 * component, so a new component can pick up what an earlier save left behind, including missions
 * that can no longer run.
 */
#include <gtest/gtest.h>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/meta/missions_component_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/school_balance.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class MissionsTest : public ::testing::Test {
protected:
    MissionsTest() {
        ResetStaticState();
        GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
        for (uint8_t id : {7, 9}) {
            // The units are placed straight into the container, which lists them through All().
            // The first one is unit 7.
            auto unit = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
            unit->SetId(id, false);
            root->Units().Deserialized.push_back(unit);
        }
    }
    ~MissionsTest() override { ResetStaticState(); }

    // The id must be in the list, since the result of the search is dereferenced as it is. The
    // reference lasts only until Missions is replaced or resized.
    MissionStatus& Status(int id) {
        return *std::ranges::find(root->Data().Missions, id, &MissionStatus::Id);
    }

    test::SchoolBalance balance;
    std::shared_ptr<MetaModelBase> root;
    test::LogCapture log;
};

TEST_F(MissionsTest, ARepeatableMissionRunsMaxCountPlusOneTimes) {
    MissionsComponentBase missions(*root);
    missions.Start();
    const auto& unit = root->Units().All()[0];
    std::vector<MissionState> after;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(missions.RunMission(2, {unit})) << run;
        EXPECT_TRUE(unit->HasFlag(UnitFlag::OnMission));
        missions.Update(30.0f);
        EXPECT_EQ(Status(2).State, MissionState::InProgress);  // exactly the duration is not past it
        missions.Update(3600.0f);
        ASSERT_TRUE(missions.CompleteMission(2, {unit}));
        EXPECT_FALSE(unit->HasFlag(UnitFlag::OnMission));
        after.push_back(Status(2).State);
        // This step has to outlast the delay that follows a finished run, or RunMission would be
        // refused at the start of the next round.
        missions.Update(21.0f);
    }
    // Two runs end in a delay and the third completes the mission for good.
    EXPECT_EQ(after, std::vector<MissionState>({MissionState::UpcomingDelayed, MissionState::UpcomingDelayed,
                                                MissionState::Completed}));
    // Mission 1 was not started here, so completing it fails and logs one error. Mission 3 is
    // still locked after all the runs of mission 2.
    EXPECT_FALSE(missions.CompleteMission(1, {unit}));
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    EXPECT_EQ(Status(3).State, MissionState::Locked);
}

TEST_F(MissionsTest, AMissionThatCanNoLongerRunBringsItsUnitsHome) {
    struct Case {
        int id;
        MissionState state;
    };
    // Mission 12 has no row in the balance and its status is dropped in either state. Mission 3
    // has a row but cannot be running, so its status is kept, set back to Locked and emptied of
    // units.
    for (const Case& c : {Case{12, MissionState::InProgress}, Case{12, MissionState::WaitingForComplete},
                          Case{3, MissionState::InProgress}}) {
        MissionStatus away;
        away.Id = c.id;
        away.State = c.state;
        away.Units = {7, 9, 200};  // 200 left the school meanwhile
        root->Data().Missions = {away};
        for (const auto& unit : root->Units().All()) {
            // The flag is set by hand because these units did not leave through RunMission.
            // Without it the check after Start() would pass even if nothing were brought home.
            unit->SetFlag(UnitFlag::OnMission);
        }
        int position = 0;
        const Bytes saved = root->Data().Serialize();
        root->Data().Missions.clear();
        root->Data().Deserialize(saved, position);  // the statuses find their rows again, or none

        MissionsComponentBase missions(*root);
        missions.Start();
        for (const auto& unit : root->Units().All()) {
            EXPECT_FALSE(unit->HasFlag(UnitFlag::OnMission)) << c.id;
        }
        EXPECT_EQ(std::ranges::count(root->Data().Missions, 12, &MissionStatus::Id), 0);
        if (c.id == 3) {
            EXPECT_EQ(Status(3).State, MissionState::Locked);
            EXPECT_TRUE(Status(3).Units.empty());
        }
        // Each round builds a new component on the same root, so this one is ended before the next
        // starts.
        missions.End();
    }
}

TEST_F(MissionsTest, RequirementsAskPrototypesFirstThenRoles) {
    MissionConfig config;
    config.RequiredUnitsCount = 3;
    config.RequiredUnitsLevel = 4;
    config.RequiredPrototypes = {"ann", "bob"};
    config.RequiredRoles = {BattleRole::Support};
    // The index runs over the prototypes and then the roles, so index 2 is role 2 - 2 = 0. Index 3
    // is past the three required units and answers with level -1.
    EXPECT_EQ(config.GetRequirement(0).Prototype, "ann");
    EXPECT_EQ(config.GetRequirement(1).Prototype, "bob");
    EXPECT_EQ(config.GetRequirement(2).Role, BattleRole::Support);
    EXPECT_EQ(config.GetRequirement(2).Level, 4);
    EXPECT_EQ(config.GetRequirement(3).Level, -1);
}

}  // namespace
}  // namespace vh
