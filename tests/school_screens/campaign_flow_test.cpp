#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/map/locations_progress_item.h"
#include "school_screens/battle_view/prebattle/pre_battle_panel.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "support/game/shipped_screens.h"
#include "support/rules/log_capture.h"

// The campaign's screens without a window, on the shipped balance and templates: the school's battle button opens the
// level map, a level's popup leads through the checks into the fight, and the fight ends on the result window.

namespace vh::test {
namespace {

using battle::BattleData;
using battle_view::BattleEndGUI;
using battle_view::BattleUIController;
using battle_view::LevelOnMapUI;
using battle_view::LevelSelection;
using State = LevelOnMapUI::State;

class CampaignFlowTest : public SchoolClientTest {
protected:
    void SetUp() override {
        shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
        shipped->SetAsCurrent();
        UseShippedCatalogue(world, templates, SceneType::Main);
        Node& root = AddScreensRoot(world, "Main UI");
        // The dialog the checks open copies of, as the school scene carries it.
        Prefabs::CopyTemplate("screens/dialog", &root, "Dialog", false);
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        StartSchool();
        BattleData::Init();
        BattleUIController::Instance().Reset();
        MetaScreens::Current().battleScreens = []() -> battle::IBattleScreens* {
            return &BattleUIController::Instance();
        };
        MetaModel::SaveGame = [] {};
        for (const char* name : {"dana", "oskar", "tor"}) {
            const auto unit = meta->Units().SpawnUnit(*UnitPrototype::Get(name));
            unit->Params[UnitParam::FighterSkill] = 60.0f;
            unit->ChangeHealth(unit->MaxHealth() - unit->Health());  // fit for a fight at the new skill
            ASSERT_TRUE(BattleData::AddToTeam(*unit));
            team.push_back(unit.get());
        }
    }
    void TearDown() override {
        if (const auto battle = Battle()) {
            battle->ReturnToMeta();
        }
        BattleUIController::Instance().Reset();
        TimerManager::Reset();
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }

    std::shared_ptr<battle::BattleModel> Battle() const { return Models::Get<battle::BattleModel>(); }
    GameData& Data() const { return meta->Data(); }

    void Step(int frames) {
        constexpr float dt = 1.0f / 60.0f;
        for (int i = 0; i < frames; ++i) {
            TimerManager::Update(dt);
            if (const auto battle = Battle()) {
                battle->Update(dt);
            }
            GameGUI::UpdateMe(dt);
            TweenClock::Manual().Advance(dt, dt);
            world.Tick(dt);
        }
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

    /// The battle button with `passed` levels won: the level map stands with its popup a frame later.
    LevelSelection& OpenMap(int passed) {
        Data().PveLevel = static_cast<uint8_t>(passed);
        Data().PveLocation = static_cast<uint8_t>(std::max(0, BattleData::Balance().GetLocationByAbsoluteLevel(passed + 1)));
        meta->OnPressedBattle();
        Step(2);
        LevelSelection* map = BattleUIController::Instance().LevelMap();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    LevelOnMapUI& LevelNode(LevelSelection& map, int location, int level) {
        LevelOnMapUI* node = map.GetLevelOnMap(location, level);
        EXPECT_NE(node, nullptr) << "level " << level;
        return *node;
    }
    static battle_view::UILevelInfo& Popup(LevelSelection& map) { return *map.LevelInfo(); }

    /// The dialog on top, if any.
    static DialogGUI* TopDialog() {
        DialogGUI* found = nullptr;
        if (Node* root = GameGUI::MainSceneUIRoot()) {
            for (DialogGUI* dialog : root->GetComponentsInChildren<DialogGUI>()) {
                found = dialog->IsOpened() ? dialog : found;
            }
        }
        return found;
    }
    static std::string DialogText() {
        DialogGUI* dialog = TopDialog();
        return dialog != nullptr && dialog->_content ? dialog->_content->Text() : std::string();
    }
    /// Presses the dialog's first option (Yes, or OK).
    static void AnswerFirst() {
        DialogGUI* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        for (DialogButton* button : dialog->GetNode().GetComponentsInChildren<DialogButton>()) {
            button->SimulateClick();
            return;
        }
        FAIL() << "the dialog has no option";
    }

    std::unique_ptr<GameBalance> shipped;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    LogCapture log;
    std::vector<MetaUnitModelBase*> team;
};

TEST_F(CampaignFlowTest, TheMapMarksPassedCurrentAndLockedLevelsWithTheirStarsRewardsAndBoss) {
    Data().SetLevelStars(1, 3);
    Data().SetLevelStars(2, 2);
    LevelSelection& map = OpenMap(5);
    ASSERT_EQ(map.OpenStrip(), map.Strip(0));
    const int count = BattleData::Balance().LevelsInLocationsCount[0];
    ASSERT_EQ(static_cast<int>(map.Strip(0)->LevelCount()), count);
    for (int level = 1; level <= count; ++level) {
        const State expected = level < 6 ? State::Completed : level == 6 ? State::Current : State::Locked;
        EXPECT_EQ(LevelNode(map, 0, level).CurrentState, expected) << "level " << level;
    }
    EXPECT_EQ(LevelNode(map, 0, 2).StarsShown(), 2);
    EXPECT_EQ(LevelNode(map, 0, 3).StarsShown(), 0);
    // The last level shows its boss and no reward; the popup stands over the current level.
    EXPECT_TRUE(LevelNode(map, 0, count).BossShown());
    EXPECT_FALSE(LevelNode(map, 0, count).ShowsReward());
    EXPECT_EQ(LevelOnMapUI::Current(), &LevelNode(map, 0, 6));
    EXPECT_EQ(Popup(map).SelectedLevel(), 6);
    EXPECT_EQ(Popup(map).RewardsTitleText(), Localization::Localized("reward"));
    EXPECT_FALSE(LevelNode(map, 0, 6).StarsVisible()) << "the popup covers the selected level";

    LevelNode(map, 0, 8).SimulateClick();  // locked
    EXPECT_EQ(Popup(map).SelectedLevel(), 6);
    EXPECT_FALSE(BattleData::IsReplay());

    // The second location's first level counts on from the first location's last.
    EXPECT_EQ(map.Strip(1)->GetLevelAt(0)->AbsoluteLevel, count + 1);
    EXPECT_EQ(log.CountStartingWith("[Error]") + log.CountStartingWith("[Warning]"), 0u)
        << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignFlowTest, APassedLevelIsAReplayAndTheFightTakesTheSideOfTheLevelShownLast) {
    LevelSelection& map = OpenMap(5);
    LevelNode(map, 0, 3).SimulateClick();
    EXPECT_TRUE(BattleData::IsReplay());
    EXPECT_EQ(BattleData::PVELevel(), 3);
    EXPECT_EQ(Popup(map).RewardsTitleText(), Localization::Localized("possible_reward"));
    EXPECT_TRUE(Popup(map).NextStepShown());
    EXPECT_EQ(Popup(map).NextStepText(), Localization::Localized("left_attempts", "3/3"));

    LevelNode(map, 0, 6).SimulateClick();
    EXPECT_FALSE(BattleData::IsReplay());
    EXPECT_EQ(Popup(map).EnemyPowerText(), std::to_string(BattleData::GetEnemyTeamPower()));
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    Popup(map).TeamButton()->SimulateClick();
    Step(2);  // no team window: straight on to the checks
    ASSERT_TRUE(Battle()->Enemy() != nullptr) << DialogText();
    const BattleData::LevelData* six = BattleData::GetLevelData(6);
    ASSERT_NE(six, nullptr);
    ASSERT_EQ(Battle()->Enemy()->Units.size(), six->Units.size());
    for (std::size_t i = 0; i < six->Units.size(); ++i) {
        EXPECT_EQ(Battle()->Enemy()->Units[i]->MetaUnit->Name(), six->Units[i]->Name()) << "enemy " << i;
    }
}

TEST_F(CampaignFlowTest, EachCheckBeforeAFightRefusesWithItsReasonAndSpendsNothing) {
    const int price = BattleData::Balance().PVE.at(4).Price;
    ASSERT_GT(price, 0);
    struct Case {
        const char* name;
        int food;
        bool tired;
        bool emptyTeam;
        std::string reason;  // empty: the fight starts
        bool knockedOut = false;
    };
    const std::vector<Case> cases = {
        {"no team", price, false, true, Localization::Localized(Token::not_enough_units)},
        {"a tired unit asks first", 0, true, false, Localization::Localized(Token::send_tired_units)},
        {"one food short", price - 1, false, false, Localization::Localized(Token::not_enough_food, 1)},
        // A team a lost fight left on the floor is told so before the tired question, and pays nothing.
        {"a knocked-out team", price, false, false, Localization::Localized("team_knocked_out"), true},
        {"exactly the price", price, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSelection& map = OpenMap(3);
        Data().SpendCurrency(CurrencyType::Food, Data().GetCurrency(CurrencyType::Food));
        Data().AddCurrency(CurrencyType::Food, c.food, CurrencySource::Earned);
        if (c.emptyTeam) {
            Data().BattleTeam.clear();
        }
        if (c.tired) {
            team[0]->ChangeHealth(-1.0f);
        }
        if (c.knockedOut) {
            for (MetaUnitModelBase* unit : team) {
                unit->ChangeHealth(-unit->MaxHealth() - 1.0f);  // past 0, as a lost fight leaves it
            }
        }
        Popup(map).TeamButton()->SimulateClick();
    Step(2);
        if (c.reason.empty()) {
            EXPECT_TRUE(BattleModelBase::IsRun || Battle()->Enemy() != nullptr);
            EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), 0) << "the price is paid";
            EXPECT_EQ(BattleUIController::Instance().LevelMap(), nullptr) << "the map is gone before the fight";
        } else {
            EXPECT_EQ(DialogText(), c.reason);
            EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), c.food) << "nothing is spent";
            if (c.tired) {
                // Yes goes on to the food check, which now refuses.
                AnswerFirst();
                EXPECT_EQ(DialogText(), Localization::Localized(Token::not_enough_food, price));
                team[0]->ChangeHealth(1.0f);
            }
            if (c.emptyTeam) {
                for (MetaUnitModelBase* unit : team) {
                    Data().BattleTeam.push_back(unit->Id);
                }
            }
            if (c.knockedOut) {
                EXPECT_FALSE(BattleModelBase::IsRun);
                AnswerFirst();  // ok: back to the school, where the team heals
                Step(2);
                EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
                for (MetaUnitModelBase* unit : team) {
                    unit->ChangeHealth(unit->MaxHealth());
                }
            }
        }
        BaseWindow::CloseAllInStack();
        BattleUIController::Instance().ReturnToMeta();
        Step(2);
    }
}

TEST_F(CampaignFlowTest, AWonFightRevealsItsResultStepByStepAndABackTapShowsItAllAtOnce) {
    LevelSelection& map = OpenMap(2);
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    Popup(map).TeamButton()->SimulateClick();
    Step(2);
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    auto* versus = GameGUI::Get<battle_view::PreBattlePanel>();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus->EnemyBoss()->Boss(), GameResources::LocationToNPC().at(0));

    Battle()->KillEnemies();
    auto* end = GameGUI::Get<BattleEndGUI>();
    Seconds(BattleData::Config.SHOW_BATTLE_WINER_DELAY - 0.1f);
    EXPECT_FALSE(end->IsOpened()) << "the result waits for the win's delay";
    Seconds(0.2f);
    ASSERT_TRUE(end->IsOpened());
    EXPECT_TRUE(end->WinShown());
    EXPECT_FALSE(end->ButtonsShown());
    EXPECT_FLOAT_EQ(end->StarsAlpha(), 0.0f);
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(end->StarsAlpha(), 1.0f) << "the stars fade in after the opening delay";
    EXPECT_FALSE(end->ButtonsShown());

    end->ForceAnims();
    EXPECT_TRUE(end->ButtonsShown());
    EXPECT_FLOAT_EQ(end->RewardsAlpha(), 1.0f);
    EXPECT_FALSE(end->RewardsText().empty());
    EXPECT_EQ(end->StarsResult()->StarsShown(), Battle()->StarsResult.Stars);
    EXPECT_FALSE(end->Buttons()->ReplayShown()) << "a win offers no replay";

    end->Buttons()->Continue()->SimulateClick();  // no level-up window yet: home
    Step(2);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(Data().PveLevel, 3);
}

TEST_F(CampaignFlowTest, ALostReplayShowsItsAttemptsLeftAndCountsOne) {
    for (MetaUnitModelBase* unit : team) {
        unit->Params[UnitParam::FighterSkill] = 1.0f;  // too weak to win in time
        unit->ChangeHealth(unit->MaxHealth() - unit->Health());
    }
    LevelSelection& map = OpenMap(5);
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    LevelNode(map, 0, 3).SimulateClick();
    Popup(map).TeamButton()->SimulateClick();
    Step(2);
    EXPECT_EQ(DialogText(), "") << "the replay's reward fits, so nothing is asked";
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    // The round runs out, which loses a campaign level.
    Seconds(BattleData::Balance().RoundTime + BattleData::Config.SHOW_BATTLE_WINER_DELAY + 1.0f);
    auto* end = GameGUI::Get<BattleEndGUI>();
    ASSERT_TRUE(end->LoseShown());
    EXPECT_TRUE(end->ButtonsShown());
    EXPECT_TRUE(end->Buttons()->ReplayShown());
    EXPECT_EQ(end->Buttons()->AttemptsText(), Localization::Localized("left_attempts", "2/3"));
    EXPECT_EQ(Data().PveLevel, 5);
    end->ForceAnims();  // a back tap skips nothing on the lose view
    EXPECT_TRUE(end->LoseShown());
}

TEST_F(CampaignFlowTest, AFinishedCampaignOpensOnTheLastLocationCompleteAndItsLastLevelReplays) {
    const BattleBalance& balance = BattleData::Balance();
    const int total = balance.LevelsInLocationsSum.back();
    Data().PveLocation = static_cast<uint8_t>(balance.LastLocation + 1);
    LevelSelection& map = OpenMap(total);
    Data().PveLocation = static_cast<uint8_t>(balance.LastLocation + 1);
    map.Open(BattleData::PVELocation(), BattleData::PVELevel());
    ASSERT_EQ(map.OpenStrip(), map.Strip(balance.LastLocation));
    auto& strip = *map.OpenStrip();
    for (std::size_t i = 0; i < strip.LevelCount(); ++i) {
        EXPECT_EQ(strip.GetLevelAt(i)->CurrentState, State::Completed) << "node " << i;
    }
    EXPECT_FALSE(strip.NextButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(strip.NextLockShown());
    EXPECT_FLOAT_EQ(map.Progress()->Items()[static_cast<std::size_t>(balance.LastLocation)]->Progress(), 1.0f);

    strip.GetLevelAt(strip.LevelCount() - 1)->SimulateClick();
    EXPECT_TRUE(BattleData::IsReplay());
    EXPECT_EQ(BattleData::PVELevel(), total);
    EXPECT_EQ(Popup(map).RewardsTitleText(), Localization::Localized("possible_reward"));
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignFlowTest, CloseAllReachesTheMapOfASecondVisit) {
    OpenMap(1);
    BattleUIController::Instance().ReturnToMeta();
    Step(2);
    LevelSelection& second = OpenMap(1);
    ASSERT_TRUE(second.IsOpened());
    BattleUIController::Instance().CloseAll();
    EXPECT_FALSE(second.IsOpened());
}

}  // namespace
}  // namespace vh::test
