// The queue of full-screen notices, the rewards that bring students in, the skipped first-run tutorial and the
// school's save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/quests/tutorial_balance.h"
#include "balance/rewards/reward.h"
#include "balance/units/unit_prototype.h"
#include "school_client/building/building_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/tutorial/tutorial_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client_fixture.h"
#include "school_model/meta/game_data.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// Stands in for the four full-screen windows: each opener writes a line to served and covers the
// HUD, as a real window would. Tests therefore read what was shown, and in what order, from
// served, and use Serve to move on to the next notice.
class Notices : public test::SchoolClientTest {
protected:
    Notices() {
        MetaScreens& screens = MetaScreens::Current();
        screens.openUnit = [this](MetaUnitModel& unit, bool isNew) {
            served.push_back(fmt::format("unit {} {}", unit.PrototypeName(), isNew ? "new" : "upgraded"));
            hudIsTop = false;  // the window covers the HUD until it closes
        };
        screens.openNewLevel = [this](int level) {
            served.push_back(fmt::format("level {}", level));
            hudIsTop = false;
        };
        screens.openNewLocation = [this](int location) {
            served.push_back(fmt::format("location {}", location));
            hudIsTop = false;
        };
        // The line holds the progress before and after the grant, so merged notices can be told
        // from separate ones by their range.
        screens.openUnitShards = [this](const AddShardsResult& result) {
            served.push_back(fmt::format("shards {} {}->{}", result.Prototype->Name, result.ProgressBefore.Current,
                                         result.ProgressAfter.Current));
            hudIsTop = false;
        };
    }

    /// Closes the window on top and serves once, as a frame does.
    void Serve() {
        // A notice opens only while the HUD is on top, and the opener covers it again, so this has
        // to be set before every serving.
        hudIsTop = true;
        meta->CheckDelayActions();
    }

    // The types in the order they will be served, front of the queue first.
    [[nodiscard]] std::vector<DelayedActionType> Queued() const {
        std::vector<DelayedActionType> types;
        for (const auto& action : meta->DelayedActions()) {
            types.push_back(action.Type);
        }
        return types;
    }

    static const UnitPrototype& Prototype(const char* name) {
        const UnitPrototype* prototype = UnitPrototype::Get(name);
        EXPECT_NE(prototype, nullptr) << name;
        return *prototype;
    }

    std::vector<std::string> served;
};

// The queue is kept by priority and not by arrival: the unit's notice is added first here and
// still ends up last.
TEST_F(Notices, AreServedHighestFirstOnePerServingAndWaitWhileTheHudIsCovered) {
    StartSchool();
    const auto unit = meta->TrySpawnUnit("unit_dana", nullptr, 0);
    ASSERT_NE(unit, nullptr);
    meta->AddDelayedAction(DelayedActionType::NewLocation);
    meta->AddDelayedAction(DelayedActionType::SchoolLevelUp);
    EXPECT_EQ(Queued(), (std::vector<DelayedActionType>{DelayedActionType::NewLocation,
                                                        DelayedActionType::SchoolLevelUp, DelayedActionType::NewUnit}));
    // With the HUD covered even a full update leaves the queue untouched.
    hudIsTop = false;
    meta->Update(0.1f);
    EXPECT_TRUE(served.empty());
    // Serve puts the HUD on top, so in this loop only the flag can hold the notices back. Clearing
    // the flag does not serve them either; they wait for the next check.
    for (const MetaFlag blocking : {MetaFlag::BattleMode, MetaFlag::HardTutorial}) {
        meta->SetFlag(blocking);
        Serve();
        meta->ClearFlag(blocking);
    }
    EXPECT_TRUE(served.empty());

    // Three notices need three servings, because the first window covers the HUD until the next
    // call uncovers it.
    Serve();
    Serve();
    Serve();
    EXPECT_EQ(served, (std::vector<std::string>{"location 0", "level 1", "unit dana new"}));
    EXPECT_TRUE(meta->DelayedActions().empty());
}

TEST_F(Notices, ATipNeverWaitsWithAnythingElse) {
    StartSchool();
    // Keeps the HUD covered so that nothing is served while the queue is being looked at.
    hudIsTop = false;
    meta->AddDelayedAction(DelayedActionType::ShowRandomTip);  // the start already queued one: still one
    EXPECT_EQ(Queued(), (std::vector<DelayedActionType>{DelayedActionType::ShowRandomTip}));
    // A tip gives way to any other notice in both orders: here the waiting tip is removed, and
    // below a new tip is not even queued.
    meta->AddDelayedAction(DelayedActionType::SchoolLevelUp);
    EXPECT_EQ(Queued(), (std::vector<DelayedActionType>{DelayedActionType::SchoolLevelUp})) << "removed by another";
    meta->AddDelayedAction(DelayedActionType::ShowRandomTip);
    EXPECT_EQ(Queued(), (std::vector<DelayedActionType>{DelayedActionType::SchoolLevelUp})) << "dropped";
}

// Merging goes by prototype. The grants of 2 and 3 shards for dana become one notice, 0->5, while
// oskar and milo keep one each, although the school has no unit of either to tell them apart by.
TEST_F(Notices, ShardsOfOneUnitMergeButThoseOfTwoUnownedPrototypesStayApart) {
    StartSchool();
    hudIsTop = false;
    meta->TrySpawnUnit("unit_dana", nullptr, 0);
    meta->TrySpawnUnit("unit_dana_2", nullptr, 0);
    meta->TrySpawnUnit("unit_dana_3", nullptr, 0);
    meta->TrySpawnUnit("unit_oskar_5", nullptr, 0);
    meta->TrySpawnUnit("unit_milo_3", nullptr, 0);
    EXPECT_EQ(Queued(),
              (std::vector<DelayedActionType>{DelayedActionType::NewUnit, DelayedActionType::UnitShardsAdded,
                                              DelayedActionType::UnitShardsAdded, DelayedActionType::UnitShardsAdded}));
    Serve();
    Serve();
    Serve();
    Serve();
    EXPECT_EQ(served,
              (std::vector<std::string>{"unit dana new", "shards dana 0->5", "shards oskar 0->5", "shards milo 0->3"}));
}

// A null result does not by itself mean failure: a text ending in a number grants shards and has
// no unit to return. Only a whole unit is added to the school, and it starts at the entrance.
TEST_F(Notices, AWholeUnitJoinsTheSchoolAndAShardTextGrantsShards) {
    StartSchool();
    const auto dana = meta->TrySpawnUnit("unit_dana", nullptr, 0);
    ASSERT_NE(dana, nullptr);
    EXPECT_EQ(dana->CurrentRoom(), meta->Building().Entrance());
    EXPECT_EQ(meta->Units().All().size(), 1u);
    EXPECT_EQ(meta->TrySpawnUnit("unit_oskar_3", nullptr, 0), nullptr);
    EXPECT_EQ(meta->Data().GetUnitShards(Prototype("oskar")), 3);
    EXPECT_EQ(meta->Units().All().size(), 1u);

    // A text that names no known unit gives null, with or without a number at its end, and leaves
    // the school as it was.
    for (const char* bad : {"", "unit_nobody", "nobody_x", "nobody_3"}) {
        EXPECT_EQ(meta->TrySpawnUnit(bad, nullptr, 0), nullptr) << bad;
    }
    EXPECT_EQ(meta->Units().All().size(), 1u);
}

TEST_F(Notices, TheSkippedTutorialFinishesTheSchoolAndBringsItsStudents) {
    auto tutorial = std::make_shared<TutorialBalance>();
    // Rows 1 and 2 belong to the first run and 1001 does not, so milo must not appear among the
    // students below.
    for (const auto& [id, name] :
         std::vector<std::pair<int, std::string>>{{1, "unit_dana"}, {2, "unit_oskar"}, {1001, "unit_milo"}}) {
        TutorialStep step;
        step.ID = id;
        step.Actions = {TutorialCustomAction::SpawnUnit};
        step.ActionParams = {name};
        tutorial->Steps.push_back(step);
    }
    // The table is put in place before the school starts and the tutorial model reads it.
    balance.Balance()._tutorial = tutorial;
    StartSchool();
    // The tutorial has to count as unfinished here, or the check after the skip would prove
    // nothing.
    meta->Data().ClearFlag(GameData::Flag::TutorialFinished);

    Models::Add<TutorialModel>(true)->Start(0);
    // After the skip the stored step is -1 and the finished flag is set, while the spawn actions
    // of the skipped rows have still been carried out.
    EXPECT_EQ(meta->Data().TutorialStep, -1);
    EXPECT_TRUE(meta->TutorialIsFinished());
    ASSERT_EQ(meta->Units().All().size(), 2u) << "only the first-run rows";
    for (const auto& unit : meta->Units().All()) {
        EXPECT_EQ(unit->CurrentRoom(), meta->Building().Entrance());
    }
    Serve();
    Serve();
    EXPECT_EQ(served, (std::vector<std::string>{"unit dana new", "unit oskar new"}));
}

// One bad reward does not stop the rest of the list: the three unknown ones cost an error line
// each, and the 40 soft that come after them are still paid.
TEST_F(Notices, AGrantSkipsWhatTheBalanceNoLongerKnowsWithOneErrorLineEachAndPaysTheRest) {
    StartSchool();
    GameData& data = meta->Data();
    // Everything is compared with its value after the start, since a started school may already
    // hold currency, items and a queued tip.
    const int soft = data.GetCurrency(CurrencyType::Soft);
    const std::size_t units = meta->Units().All().size();
    const std::size_t items = data.Items().size();
    const std::size_t notices = meta->DelayedActions().size();
    // Capturing begins after the start, so the three errors counted can only come from the grant.
    test::LogCapture log;
    meta->ReceiveRewards({Reward::FromStr("unit_nobody"), Reward::FromStr("unit_nobody_5"),
                          Reward::FromStr("item_equip_9999"), Reward::FromStr("soft_40")},
                         false);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 3u) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), soft + 40) << "what is known is still paid";
    EXPECT_EQ(meta->Units().All().size(), units);
    EXPECT_EQ(data.Items().size(), items);
    EXPECT_EQ(meta->DelayedActions().size(), notices) << "no notice for what never came";
}

TEST_F(Notices, ASavedSchoolReadsBackWithItsRoomsUnitsAndPlayer) {
    StartSchool();
    meta->TrySpawnUnit("unit_dana", nullptr, 0);
    meta->TrySpawnUnit("unit_lena", nullptr, 0);
    meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
    meta->Data().Name = "Ridge School";
    // Units and an extra room do not matter to this check; it is the finished flag, set next, that
    // changes the answer.
    EXPECT_TRUE(MetaModel::IsCleanTutorialSave(meta->Serialize().ToJson())) << "a school still in its tutorial";
    meta->Data().SetFlag(GameData::Flag::TutorialFinished);
    // Taken after the flag is set, so the school read back must report its tutorial as finished.
    const MetaByteSnapshot saved = meta->Serialize();
    EXPECT_FALSE(MetaModel::IsCleanTutorialSave(saved.ToJson())) << "its tutorial is finished";

    const auto read = std::make_shared<MetaModel>();
    // The new school takes its place among the models before it is read, while meta still holds
    // the saved one for the comparisons below.
    Models::Add<MetaModel>(read, true);
    read->Deserialize(saved);
    read->FinishLoading();
    // Not sorted, so the rooms must come back in their saved order too. The cast shows that
    // reading creates client rooms and not just their base type.
    const auto roomsOf = [](const MetaModel& school) {
        std::vector<std::string> rooms;
        for (const auto& room : school.Building().Rooms()) {
            rooms.push_back(room->ToString());
            EXPECT_NE(dynamic_cast<RoomModel*>(room.get()), nullptr) << "a client room";
        }
        return rooms;
    };
    EXPECT_EQ(roomsOf(*read), roomsOf(*meta));
    ASSERT_EQ(read->Units().All().size(), 2u);
    // The units keep their order as well: dana was spawned first, lena second.
    EXPECT_EQ(read->Units().All()[1]->PrototypeName(), "lena");
    EXPECT_NE(dynamic_cast<MetaUnitModel*>(read->Units().All()[0].get()), nullptr) << "a client unit";
    EXPECT_EQ(read->Data().Name, "Ridge School");
    EXPECT_TRUE(read->TutorialIsFinished());
    for (const auto& unit : read->Units().All()) {
        EXPECT_NE(unit->CurrentRoom(), nullptr);
    }
}

}  // namespace
}  // namespace vh
