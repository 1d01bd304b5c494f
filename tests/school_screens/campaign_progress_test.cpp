#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/building/building_balance.h"
#include "balance/localization/localization.h"
#include "balance/quests/tutorial_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/events/app_events_provider.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/tutorial/tutorial_model.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/map/location_levels_ui.h"
#include "school_screens/battle_view/map/locations_progress.h"
#include "school_screens/battle_view/map/locations_progress_item.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "support/game/campaign_screens.h"

// The campaign moving on and holding back: the last level of a location leads to the next one and the school
// welcomes the player there, a replay counts its attempts and pays from the lesser list, the barracks hold back
// the levels they do not reach, a lost fight points at an ability the team could learn, a reward the balance no
// longer knows is skipped, and a save that names more levels than the balance has opens as a finished campaign.

namespace vh::test {
namespace {

using battle::BattleData;
using battle_view::BattleEndGUI;
using battle_view::BattleUIController;
using battle_view::LevelOnMapUI;
using battle_view::LevelSelection;
using battle_view::TeamBuildingUI;
using battle_view::TeamLevelUp;

class CampaignProgressTest : public CampaignScreensTest {
protected:
    void SetUp() override {
        CampaignScreensTest::SetUp();
        team = SpawnTeam({"dana", "oskar", "tor"}, 60.0f);
        MetaScreens::Current().openNewLocation = [this](int location) { welcomed.push_back(location); };
        events = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs& arguments) {
            if (type.Is(BattleEvents::LocationCompleted) && !arguments.empty()) {
                completed.push_back(*arguments.front().If<uint8_t>());
            }
        });
    }

    /// The battle button with `passed` levels won: the level map stands with its popup a frame later.
    LevelSelection& OpenMap(int passed) {
        Data().PveLevel = static_cast<uint8_t>(passed);
        Data().PveLocation =
            static_cast<uint8_t>(std::max(0, BattleData::Balance().GetLocationByAbsoluteLevel(passed + 1)));
        meta->OnPressedBattle();
        Step(2);
        LevelSelection* map = BattleUIController::Instance().LevelMap();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static battle_view::UILevelInfo& Popup(LevelSelection& map) { return *map.LevelInfo(); }
    static TeamBuildingUI& Team() { return *GameGUI::Get<TeamBuildingUI>(); }

    /// The first location two levels shorter: its rows 0 to 10, so levels 1 to 10, and every later location
    /// counting on from level 11.
    void ShortenFirstLocation() {
        BattleBalance& balance = *shipped->_battle;
        const auto cut = [](auto& rows) { rows.erase(rows.begin() + 11, rows.begin() + 13); };
        ASSERT_EQ(balance.PVE[12].Location, 0);
        cut(balance.PVE);
        cut(balance.PveReward);
        cut(balance.PveSubReward);
        for (std::size_t i = 0; i < balance.PVE.size(); ++i) {
            balance.PVE[i].Arena = static_cast<int>(i);
        }
        balance.LevelsInLocationsCount[0] = 10;
        int sum = 0;
        for (std::size_t i = 0; i < balance.LevelsInLocationsCount.size(); ++i) {
            sum += balance.LevelsInLocationsCount[i];
            balance.LevelsInLocationsSum[i] = sum;
        }
        BattleData::CashLevels();
    }

    /// The barracks' values by level, the school standing without a barracks of its own and so at its first value.
    void SetBarracks(std::vector<int32_t> values) {
        auto& rows = shipped->_building->CustomValues;
        const auto row = std::ranges::find(rows, RoomType::Barracks, &RoomCustomValues::Type);
        ASSERT_NE(row, rows.end());
        row->Values = std::move(values);
    }

    /// The won fight's result, then the team's level-up, then home.
    void WinAndGoHome() {
        Battle()->KillEnemies();
        Seconds(BattleData::Config.SHOW_BATTLE_WINER_DELAY + 0.2f);
        auto* end = GameGUI::Get<BattleEndGUI>();
        ASSERT_TRUE(end->IsOpened() && end->WinShown());
        end->ForceAnims();
        end->Buttons()->Continue()->SimulateClick();
        Step(2);
        auto* levelUp = GameGUI::Get<TeamLevelUp>();
        ASSERT_TRUE(levelUp->IsOpened());
        levelUp->Buttons()->Continue()->SimulateClick();
        Step(2);
        ASSERT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
    }

    std::vector<MetaUnitModelBase*> team;
    std::vector<int> welcomed;
    std::vector<int> completed;
    ScopedConnection events;
};

TEST_F(CampaignProgressTest, WinningALocationsLastLevelWelcomesThePlayerToTheNextAndTheMapOpensThere) {
    ShortenFirstLocation();
    SetBarracks({0, 48});  // the school's barracks let every level be fought
    ASSERT_TRUE(EnterFight(10)) << DialogText();
    WinAndGoHome();
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(Data().PveLevel, 10);
    EXPECT_EQ(Data().PveLocation, 1);

    // Back in the school, once the loading screen has gone, the welcome to the new location shows its boss.
    Seconds(2.0f);
    meta->CheckDelayActions();
    ASSERT_EQ(welcomed, std::vector<int>{1});
    EXPECT_EQ(GameResources::LocationToNPC().at(welcomed.front()), Npc::Croc);

    meta->OnPressedBattle();
    Step(2);
    LevelSelection* map = BattleUIController::Instance().LevelMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->OpenStrip(), map->Strip(1));
    EXPECT_EQ(Popup(*map).SelectedLevel(), 11) << "the next location's first level";
    EXPECT_EQ(LevelOnMapUI::Current(), map->Strip(1)->GetLevelAt(0));
    const auto& items = map->Progress()->Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0]->Progress(), 1.0f);
    EXPECT_GT(items[1]->Progress(), 0.0f);
    EXPECT_LT(items[1]->Progress(), 1.0f);
    for (std::size_t i = 2; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i]->Progress(), 0.0f) << "location " << i;
    }

    // The last location completes with nobody to welcome the player anywhere.
    welcomed.clear();
    AppEventsProvider::TriggerEvent(BattleEvents::LocationCompleted,
                                    {static_cast<uint8_t>(BattleData::Balance().LastLocation)});
    BattleUIController::Instance().ReturnToMeta();
    Step(2);
    meta->CheckDelayActions();
    EXPECT_TRUE(welcomed.empty());
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignProgressTest, AWonReplayCountsAnAttemptPaysFromTheLesserListAndTheLastAttemptClosesTheLevel) {
    LevelSelection& map = OpenMap(5);
    map.GetLevelOnMap(0, 3)->SimulateClick();
    ASSERT_TRUE(BattleData::IsReplay());
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);
    Popup(map).TeamButton()->SimulateClick();
    Step(2);
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    ASSERT_TRUE(Team().IsOpened()) << DialogText();
    Team().FightButton()->SimulateClick();
    Step(1);
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    Battle()->KillEnemies();
    Seconds(BattleData::Config.SHOW_BATTLE_WINER_DELAY + 0.2f);
    ASSERT_TRUE(GameGUI::Get<BattleEndGUI>()->WinShown());
    EXPECT_EQ(Data().PveLevel, 5) << "a replay moves nothing on";
    EXPECT_EQ(Data().GetBattleReplayAttemptsCountStr(3), "2/3");

    // The pay is the lesser list's, with one of its students and one of its items drawn.
    const PveReward& lesser = BattleData::Balance().PveSubReward.at(3);
    ASSERT_TRUE(Battle()->LastLevelReward.has_value());
    EXPECT_EQ(Battle()->LastLevelReward->Experience, lesser.Experience);
    std::vector<std::string> offered;
    for (const Reward& reward : lesser.Rewards()) {
        offered.push_back(reward.ToString());
    }
    int units = 0;
    int items = 0;
    for (const Reward& reward : Battle()->LastLevelReward->Rewards()) {
        EXPECT_NE(std::ranges::find(offered, reward.ToString()), offered.end()) << reward.ToString();
        units += reward.Type == RewardType::Unit ? 1 : 0;
        items += reward.Type == RewardType::Item ? 1 : 0;
    }
    EXPECT_LE(units, 1);
    EXPECT_LE(items, 1);
    BattleUIController::Instance().ReturnToMeta();
    Step(2);

    // With every attempt used the level's team button says so and leads nowhere.
    Data().IncBattleReplays(3);
    Data().IncBattleReplays(3);
    ASSERT_FALSE(Data().HasBattleReplayAttempts(3));
    LevelSelection& again = OpenMap(5);
    again.GetLevelOnMap(0, 3)->SimulateClick();
    EXPECT_EQ(Popup(again).NextStepText(), Localization::Localized("left_attempts", "0/3"));
    Popup(again).TeamButton()->SimulateClick();
    Step(2);
    EXPECT_FALSE(Team().IsOpened()) << "the error bubble says no_attempts instead";
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignProgressTest, ALevelTheBarracksDoNotReachLocksItsTeamButtonAndNamesTheBarracksLevelThatDoes) {
    struct Case {
        const char* name;
        std::vector<int32_t> values;
        std::string says;  // empty: the team button leads on
    };
    // The school has no barracks of its own and stands at the first level's value.
    const std::vector<Case> cases = {
        {"the third level reaches it", {0, 6, 6, 10, 14}, Localization::Localized("barrack_lvl_needed", 3)},
        {"no level reaches it", {0, 6, 6, 6, 6}, Localization::Localized("locked")},
        {"the first level already reaches it", {0, 7, 8, 9}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBarracks(c.values);
        ASSERT_EQ(meta->Building().GetCustomValue(RoomType::Barracks, false), c.values[1]);
        LevelSelection& map = OpenMap(6);
        ASSERT_EQ(Popup(map).SelectedLevel(), 7);
        EXPECT_EQ(Popup(map).TeamButton()->Interactable(), c.says.empty());
        EXPECT_EQ(Popup(map).NextStepShown(), !c.says.empty());
        if (!c.says.empty()) {
            EXPECT_EQ(Popup(map).NextStepText(), c.says);
        }
        // A passed level is a replay, which the barracks never hold back.
        map.GetLevelOnMap(0, 6)->SimulateClick();
        EXPECT_TRUE(Popup(map).TeamButton()->Interactable());
        BattleUIController::Instance().ReturnToMeta();
        Step(2);
    }
}

TEST_F(CampaignProgressTest, ALostFightPointsAtAnAbilityTheTeamCouldLearnBeforeAnyOtherNotice) {
    // Notices wait in the order of their kind: the hint outranks a school level's congratulations.
    const auto lose = [this] {
        AppEventsProvider::TriggerEvent(MetaEvents::BattleEnd, {false});
        meta->AddDelayedAction(DelayedActionType::SchoolLevelUp);
        ASSERT_EQ(meta->DelayedActions().front().Type, DelayedActionType::CheckPossibleBattleTeamUnitsUpgrade);
    };
    int levelsShown = 0;
    MetaScreens::Current().openNewLevel = [&levelsShown](int) { ++levelsShown; };

    // No tip row in the balance: the hint has nothing to show and the next notice is served at once.
    lose();
    meta->CheckDelayActions();
    EXPECT_EQ(levelsShown, 1);
    EXPECT_TRUE(meta->DelayedActions().empty());

    // With the tip and skill points to spend, the hint takes the serving and the congratulations wait.
    MetaTipConfig tip;
    tip.Tip = MetaTip::PossibleUpgrade;
    tip.TutorialStep = TutorialModel::TUTORIAL_GROUP + 1;  // a soft tutorial's step: it brings nobody in
    shipped->_tutorial->MetaTips.push_back(tip);
    Data().AddCurrency(CurrencyType::SkillPoints, 10000, CurrencySource::Earned);
    team[0]->SetCurrentRoom(meta->Building().GetRoom(RoomType::Entrance));  // a student learns where it stands
    const bool upgradable = std::ranges::any_of(
        BattleData::Team(), [](const auto& unit) { return unit->GetPossibleAbilitiesUpgradesCount() > 0; });
    ASSERT_TRUE(upgradable) << "a trained team with points to spend can learn something";
    lose();
    meta->CheckDelayActions();
    EXPECT_EQ(levelsShown, 1);
    ASSERT_EQ(meta->DelayedActions().size(), 1u);
    EXPECT_EQ(meta->DelayedActions().front().Type, DelayedActionType::SchoolLevelUp);
    meta->CheckDelayActions();
    EXPECT_EQ(levelsShown, 2);

    // A won fight asks nothing.
    AppEventsProvider::TriggerEvent(MetaEvents::BattleEnd, {true});
    EXPECT_TRUE(meta->DelayedActions().empty());
}

TEST_F(CampaignProgressTest, ALevelRewardTheBalanceNoLongerKnowsShowsItsFallbackOnceAndIsSkippedWhenGranted) {
    PveReward& reward = shipped->_battle->PveReward.at(6);
    reward._rewards.emplace_back(RewardType::Unit, "nobody");
    reward._rewards.push_back(Reward::FromStr("item_equip_9999"));
    const std::size_t students = meta->Units().All().size();
    const std::size_t items = Data().Items().size();
    ASSERT_TRUE(EnterFight(6)) << DialogText();
    WinAndGoHome();
    EXPECT_EQ(Data().PveLevel, 6) << "the rest of the reward still moves the campaign on";
    EXPECT_GE(meta->Units().All().size(), students);
    EXPECT_LE(Data().Items().size(), items + reward._rewards.size() - 2) << "no piece without a config";
    int unit = 0;
    int item = 0;
    for (const std::string& line : log.Lines()) {
        if (!line.starts_with("[Error]")) {
            continue;
        }
        unit += line.find("nobody") != std::string::npos ? 1 : 0;
        item += line.find("9999") != std::string::npos ? 1 : 0;
    }
    // One line from the cells, however often the popup and the result draw them, and one from the grant.
    EXPECT_EQ(unit, 2) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(item, 2) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignProgressTest, ASaveBeyondTheBalancesLastLevelOpensAsAFinishedCampaignWithOneWarning) {
    const BattleBalance& balance = BattleData::Balance();
    const int total = balance.LevelsInLocationsSum.back();
    Data().PveLevel = static_cast<uint8_t>(total + 5);  // saved by a longer campaign
    Data().PveLocation = static_cast<uint8_t>(balance.LastLocation + 1);
    meta->OnPressedBattle();
    Step(2);
    LevelSelection* map = BattleUIController::Instance().LevelMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->OpenStrip(), map->Strip(balance.LastLocation));
    const auto& strip = *map->OpenStrip();
    for (std::size_t i = 0; i < strip.LevelCount(); ++i) {
        EXPECT_EQ(strip.GetLevelAt(i)->CurrentState, LevelOnMapUI::State::Completed) << "node " << i;
    }
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());

    // The fight asked for anyway is refused with one warning that names the missing level, and costs nothing.
    const int food = Data().GetCurrency(CurrencyType::Food);
    BattleUIController::Instance().PlayNext();
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(BattleModelBase::IsRun);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), food);
}

}  // namespace
}  // namespace vh::test
