/*
 * Plays the campaign by clicking the real buttons and stepping frames, with BattleUIController
 * choosing which window stands. A test first writes the save data it needs, opens the map with
 * OpenMap, picks a level, goes through OpenTeam and Fight, and then reads the outcome from the
 * windows, the dialog text, the currencies and the log. The level chosen and whether it is a
 * replay are static in BattleData, so the last node clicked decides what the fight, its reward and
 * its attempts belong to. Steps and seconds between clicks matter, because windows open a frame or
 * more after they are asked for and a fight needs time before it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "engine/platform/platform_services.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_model/units/cached_unit_balance.h"
#include "school_model/tools/enum_tools.h"
#include "school_screens/ads/rewarded_videos.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/hud/battle_hud.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "school_screens/battle_view/map/location_levels_ui.h"
#include "school_screens/battle_view/levelup/multi_level_progress_bar_ui.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "school_screens/battle_view/map/locations_progress_item.h"
#include "school_screens/battle_view/prebattle/pre_battle_panel.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/rewards/level_rewards.h"
#include "school_screens/rewards/reward_container.h"
#include "school_screens/unit_window/unit_info_param_ui.h"
#include "support/game/campaign_screens.h"
#include "support/rules/log_capture.h"

// The campaign's screens without a window, on the shipped balance and templates: the school's battle button opens the
// level map, a level's popup leads to team building, whose fight button goes through the checks into the fight; the
// fight ends on the result window, and a win goes on to the team's level-up, then home or into the level again.

namespace vh::test {
namespace {

using battle::BattleData;
using battle_view::BattleEndGUI;
using battle_view::BattleUIController;
using battle_view::LevelOnMapUI;
using battle_view::LevelSelection;
using battle_view::TeamBuildingUI;
using battle_view::TeamLevelUp;
using battle_view::TeamUnitViewUI;
using State = LevelOnMapUI::State;

class CampaignFlowTest : public CampaignScreensTest {
protected:
    void SetUp() override {
        CampaignScreensTest::SetUp();
        // Some tests rely on the order: team[0] is dana, the unit that is tired, hurt or knocked
        // out below.
        team = SpawnTeam({"dana", "oskar", "tor"}, 60.0f);
    }

    /// The battle button with `passed` levels won: the level map stands with its popup a frame later.
    LevelSelection& OpenMap(int passed) {
        // The level to play next is one above those passed: with 5 passed, level 6 is current, and
        // the location is looked up for 6. When all levels are passed there is no next level and
        // the lookup may answer below zero, hence the floor at 0.
        Data().PveLevel = static_cast<uint8_t>(passed);
        Data().PveLocation = static_cast<uint8_t>(std::max(0, BattleData::Balance().GetLocationByAbsoluteLevel(passed + 1)));
        meta->OnPressedBattle();
        Step(2);
        LevelSelection* map = BattleUIController::Instance().LevelMap();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    LevelOnMapUI& LevelNode(LevelSelection& map, int location, int level) {
        // Locations count from 0, levels from 1.
        LevelOnMapUI* node = map.GetLevelOnMap(location, level);
        EXPECT_NE(node, nullptr) << "level " << level;
        return *node;
    }
    static battle_view::UILevelInfo& Popup(LevelSelection& map) { return *map.LevelInfo(); }
    static TeamBuildingUI& Team() { return *GameGUI::Get<TeamBuildingUI>(); }
    /// Whether the popup shows cells of `row`'s rewards only, no more than a level's preview holds.
    static ::testing::AssertionResult CellsDrawnFrom(battle_view::UILevelInfo& popup, const PveReward& row) {
        // A preview may leave rewards out, so each cell is looked up in the row rather than
        // compared in order. No cells at all is a failure, since a loop over nothing would prove
        // nothing.
        const auto& cells = popup.Rewards()->Containers();
        if (cells.empty() || cells.size() > static_cast<std::size_t>(LevelRewards::MAX_REWARDS_COUNT)) {
            return ::testing::AssertionFailure() << cells.size() << " cells";
        }
        const std::vector<Reward> rewards = row.Rewards();
        for (const auto& cell : cells) {
            const std::string shown = cell->GetReward().ToString();
            if (std::ranges::none_of(rewards, [&](const Reward& reward) { return reward.ToString() == shown; })) {
                return ::testing::AssertionFailure() << shown << " is not among the row's rewards";
            }
        }
        return ::testing::AssertionSuccess();
    }

    /// The popup's team button: team building opens a frame later with the saved team on its places.
    TeamBuildingUI& OpenTeam(LevelSelection& map) {
        // A question may come up before team building opens, for example when the reward would not
        // fit in the storage. The dialog's text goes into the failure message to show what stood
        // in the way; tests that expect a question click the button themselves and answer it.
        Popup(map).TeamButton()->SimulateClick();
        Step(2);
        EXPECT_TRUE(Team().IsOpened()) << DialogText();
        return Team();
    }
    /// Team building's fight button, then the fight's first frames.
    void Fight() {
        // Nothing is checked here, because the fight may also be refused or a question asked; each
        // caller looks at what came of it.
        Team().FightButton()->SimulateClick();
        Step(2);
    }

    // Plain pointers to units that belong to the school, in the order they were spawned.
    std::vector<MetaUnitModelBase*> team;
};

TEST_F(CampaignFlowTest, TheMapMarksPassedCurrentAndLockedLevelsWithTheirStarsRewardsAndBoss) {
    // Levels 1 and 2 get stars and level 3 gets none, although all three count as passed; the
    // nodes must show 2 for the second and 0 for the third.
    Data().SetLevelStars(1, 3);
    Data().SetLevelStars(2, 2);
    LevelSelection& map = OpenMap(5);
    ASSERT_EQ(map.OpenStrip(), map.Strip(0));
    const int count = BattleData::Balance().LevelsInLocationsCount[0];
    ASSERT_EQ(static_cast<int>(map.Strip(0)->LevelCount()), count);
    for (int level = 1; level <= count; ++level) {
        // With 5 passed, levels 1 to 5 are completed, 6 is current and 7 onwards are locked.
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

    // A click on a locked level must change neither the popup's selection nor the replay state.
    LevelNode(map, 0, 8).SimulateClick();  // locked
    EXPECT_EQ(Popup(map).SelectedLevel(), 6);
    EXPECT_FALSE(BattleData::IsReplay());

    // The second location's first level counts on from the first location's last.
    EXPECT_EQ(map.Strip(1)->GetLevelAt(0)->AbsoluteLevel, count + 1);
    EXPECT_EQ(log.CountStartingWith("[Error]") + log.CountStartingWith("[Warning]"), 0u)
        << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignFlowTest, TheStripsViewEndsBetweenNodesAtEveryScreenShapeAndTheCurrentLevelShows) {
    LevelSelection& map = OpenMap(6);
    battle_view::LocationLevelsUI* strip = map.Strip(0);
    ASSERT_NE(strip, nullptr);
    // Wide, square and ordinary shapes: 16:9, 20:9 and 4:3, then 20:9 again at a smaller size.
    // Each changes how many nodes fit into the strip.
    for (const glm::vec2 size : {glm::vec2(1280, 720), glm::vec2(2400, 1080), glm::vec2(960, 720), glm::vec2(1600, 720)}) {
        UiSystem::Of(world)->SetScreenSize(size);
        Step(2);
        // No node is named by -1; the strip has to bring the current level into view by itself.
        strip->CenterToItem(-1);
        Step(2);
        const auto view = strip->ViewRect();
        ASSERT_TRUE(view.has_value());
        int whole = 0;
        for (int index = 0; index < static_cast<int>(strip->LevelCount()); ++index) {
            const UiRect node = *strip->GetLevelRect(index);
            // A node must lie wholly inside the view or wholly outside it, with half a unit of
            // slack for rounding. In a view from 100 to 900, a node from 99.6 to 300 is inside and
            // one from 40 to 100.4 is outside, but one from 60 to 140 is neither and counts as
            // cut.
            const bool inside = node.min.x >= view->min.x - 0.5f && node.max.x <= view->max.x + 0.5f;
            const bool outside = node.max.x <= view->min.x + 0.5f || node.min.x >= view->max.x - 0.5f;
            EXPECT_TRUE(inside || outside) << "node " << index + 1 << " is cut at " << size.x << "x" << size.y;
            whole += inside ? 1 : 0;
            // Six levels are passed, so the current one is level 7, at index 6.
            if (index == 6) {
                EXPECT_TRUE(inside) << "the current level shows at " << size.x << "x" << size.y;
            }
        }
        // A view in which all nodes lie outside would pass the check above, so at least two must
        // be whole.
        EXPECT_GE(whole, 2);
        EXPECT_TRUE(std::isfinite(strip->ScrollPosition()));
    }
    UiSystem::Of(world)->SetScreenSize({1280.0f, 720.0f});
}

TEST_F(CampaignFlowTest, AStripWhoseNodesExactlyFillItsViewStaysWhereItIs) {
    // The map is opened once just to learn how many nodes fit at this screen size, then left
    // again, because the balance has to be cut to that number before the map is built anew.
    const int shown = OpenMap(1).Strip(0)->LevelsInContainer();
    ASSERT_GE(shown, 3);
    BattleUIController::Instance().ReturnToMeta();
    Step(2);
    // The first location cut down to as many levels as its strip shows at once.
    BattleBalance& balance = *shipped->_battle;
    const int cut = balance.LevelsInLocationsCount[0] - shown;
    ASSERT_GT(cut, 0);
    // The lists are indexed by level and levels start at 1, so the first entry to go is shown + 1.
    // With 12 levels and 4 shown, cut is 8 and entries 5 to 12 are erased. The three lists are cut
    // alike, or a level would be paired with another level's reward.
    const auto from = static_cast<std::ptrdiff_t>(shown) + 1;
    balance.PVE.erase(balance.PVE.begin() + from, balance.PVE.begin() + from + cut);
    balance.PveReward.erase(balance.PveReward.begin() + from, balance.PveReward.begin() + from + cut);
    balance.PveSubReward.erase(balance.PveSubReward.begin() + from, balance.PveSubReward.begin() + from + cut);
    // Erasing moved the later levels down, so the number each one carries is set to its index
    // again.
    for (std::size_t i = 0; i < balance.PVE.size(); ++i) {
        balance.PVE[i].Arena = static_cast<int>(i);
    }
    balance.LevelsInLocationsCount[0] = shown;
    // The running totals follow from the counts and have to be rebuilt: counts of 4 and 10 give
    // sums of 4 and 14.
    for (std::size_t i = 0, sum = 0; i < balance.LevelsInLocationsCount.size(); ++i) {
        sum += static_cast<std::size_t>(balance.LevelsInLocationsCount[i]);
        balance.LevelsInLocationsSum[i] = static_cast<int>(sum);
    }
    // Called after the last change to the balance, so that the levels it prepares come from the
    // shortened lists.
    BattleData::CashLevels();

    // Leaves the last but one level current. The check for at least three nodes keeps the number
    // passed at 1 or more.
    LevelSelection& map = OpenMap(shown - 2);
    battle_view::LocationLevelsUI* strip = map.Strip(0);
    ASSERT_EQ(static_cast<int>(strip->LevelCount()), shown);
    ASSERT_EQ(strip->LevelsInContainer(), shown);
    // With as many nodes as fit there is no distance to scroll, and a position worked out as a
    // share of that distance would divide by zero. Centring must leave the position finite and at
    // 0.
    strip->SetScrollPosition(0.0f);
    strip->CenterToItem(-1);
    Step(1);
    EXPECT_TRUE(std::isfinite(strip->ScrollPosition()));
    EXPECT_FLOAT_EQ(strip->ScrollPosition(), 0.0f) << "nothing to centre";
}

TEST_F(CampaignFlowTest, APassedLevelIsAReplayAndTheFightTakesTheSideOfTheLevelShownLast) {
    LevelSelection& map = OpenMap(5);
    // Level 3 is below the five passed, so choosing it turns the next fight into a replay with its
    // own attempts and the lesser reward list.
    LevelNode(map, 0, 3).SimulateClick();
    EXPECT_TRUE(BattleData::IsReplay());
    EXPECT_EQ(BattleData::PVELevel(), 3);
    EXPECT_EQ(Popup(map).RewardsTitleText(), Localization::Localized("possible_reward"));
    EXPECT_TRUE(Popup(map).NextStepShown());
    EXPECT_EQ(Popup(map).NextStepText(), Localization::Localized("left_attempts", "3/3"));
    const BattleBalance& balance = BattleData::Balance();
    EXPECT_TRUE(CellsDrawnFrom(Popup(map), balance.PveSubReward.at(3))) << "a replay shows the lesser list";

    // Going back to the current level must undo the replay state. The fight is then compared with
    // level 6, the node clicked last.
    LevelNode(map, 0, 6).SimulateClick();
    EXPECT_FALSE(BattleData::IsReplay());
    EXPECT_TRUE(CellsDrawnFrom(Popup(map), balance.PveReward.at(6)));
    EXPECT_EQ(Popup(map).EnemyPowerText(), std::to_string(BattleData::GetEnemyTeamPower()));
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    OpenTeam(map);
    Fight();
    ASSERT_TRUE(Battle()->Enemy() != nullptr) << DialogText();
    const BattleData::LevelData* six = BattleData::GetLevelData(6);
    ASSERT_NE(six, nullptr);
    // Number, order and names of the enemies are compared, so a side left over from level 3 shows
    // up even if it has as many units.
    ASSERT_EQ(Battle()->Enemy()->Units.size(), six->Units.size());
    for (std::size_t i = 0; i < six->Units.size(); ++i) {
        EXPECT_EQ(Battle()->Enemy()->Units[i]->MetaUnit->Name(), six->Units[i]->Name()) << "enemy " << i;
    }
}

TEST_F(CampaignFlowTest, ThePopupLeadsThroughTeamBuildingWhereAPlacedCardJoinsTheFight) {
    const auto newcomer = meta->Units().SpawnUnit(*UnitPrototype::Get("oriel"));
    newcomer->Params[UnitParam::FighterSkill] = 60.0f;
    // ChangeHealth adds to the health there is, so the difference to the maximum fills it. It
    // comes after the skill is set, so that it is the final maximum that is reached and the unit
    // counts as ready.
    newcomer->ChangeHealth(newcomer->MaxHealth() - newcomer->Health());
    LevelSelection& map = OpenMap(3);
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);
    TeamBuildingUI& building = OpenTeam(map);
    EXPECT_EQ(BattleUIController::Instance().CurrentType(), battle::UIType::Team);
    EXPECT_FALSE(map.IsOpened()) << "team building takes the map's place";
    for (MetaUnitModelBase* member : team) {
        const auto& slots = building.Slots();
        const auto slot = std::ranges::find_if(slots, [&](const auto& s) { return s->Unit() == member; });
        ASSERT_NE(slot, slots.end()) << "the saved team stands on its places";
        EXPECT_EQ((*slot)->Position(), member->FieldPos);
    }

    // The newcomer's card, then the empty place 4: the unit joins the team there.
    const std::string power = building.PowerText();
    const auto card = std::ranges::find_if(building.Cards(), [&](const auto& c) { return c->Unit() == newcomer.get(); });
    ASSERT_NE(card, building.Cards().end()) << "a ready unit outside the team has its card";
    // A click on a card places nobody yet; it makes team building wait for a place, and the click
    // on that place completes the move.
    building.OnUnitCardClicked(**card);
    EXPECT_EQ(building.State(), TeamBuildingUI::TeamBuildingState::SelectingPosition);
    TeamUnitViewUI* four = nullptr;
    for (const auto& slot : building.Slots()) {
        // Place 4 is not taken by the saved team, which the unit count of four in the fight
        // confirms.
        four = slot->Position() == 4 ? slot.Get() : four;
    }
    ASSERT_NE(four, nullptr);
    building.OnUnitViewClicked(*four);
    EXPECT_EQ(four->Unit(), newcomer.get());
    EXPECT_EQ(newcomer->FieldPos, 4);
    EXPECT_NE(building.PowerText(), power) << "the power figure follows the team";

    Fight();
    // Whether the question appears depends on how many ready students the school has, so the test
    // accepts both ways and answers it if it is there.
    if (TopDialog() != nullptr) {
        EXPECT_EQ(DialogText(), Localization::Localized(Token::not_full_team));
        AnswerFirst();  // the school has more ready students than the team takes: the four go as they are
        Step(1);
    }
    ASSERT_NE(Battle()->Player(), nullptr);
    EXPECT_EQ(Battle()->Player()->Units.size(), 4u) << "the newcomer fights";
    EXPECT_FALSE(building.IsOpened()) << "the fight's start closes team building";
}

TEST_F(CampaignFlowTest, EachCheckBeforeAFightRefusesWithItsReasonAndSpendsNothing) {
    // Three levels are passed in every case, so level 4 is the one to be paid for.
    const int price = BattleData::Balance().PVE.at(4).Price;
    ASSERT_GT(price, 0);
    // One row for each check. A row breaks one condition and leaves the others met, apart from the
    // tired row, which also has no food to show that the tired question comes before the food
    // check. The rows share one school, so each puts back what it changed.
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
        // Emptied first, so the food held is exactly the row's figure and not added to what the
        // row before left.
        Data().SpendCurrency(CurrencyType::Food, Data().GetCurrency(CurrencyType::Food));
        Data().AddCurrency(CurrencyType::Food, c.food, CurrencySource::Earned);
        if (c.emptyTeam) {
            Data().BattleTeam.clear();
        }
        if (c.tired) {
            // One point below full health is enough to count as tired.
            team[0]->ChangeHealth(-1.0f);
        }
        if (c.knockedOut) {
            for (MetaUnitModelBase* unit : team) {
                unit->ChangeHealth(-unit->MaxHealth() - 1.0f);  // past 0, as a lost fight leaves it
            }
        }
        TeamBuildingUI& building = OpenTeam(map);
        if (c.emptyTeam) {
            // With nobody on a place the fight cannot be asked for; the flow still refuses a fight without a team.
            EXPECT_FALSE(building.FightButton()->Interactable());
            // The button is disabled without a team, so the flow is called directly to show that
            // it checks for itself.
            BattleUIController::Instance().Play();
        } else {
            Fight();
        }
        if (c.reason.empty()) {
            // After two frames the fight may be set up but not running yet, so an enemy side
            // counts as started too.
            EXPECT_TRUE(BattleModelBase::IsRun || Battle()->Enemy() != nullptr);
            EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), 0) << "the price is paid";
            EXPECT_EQ(BattleUIController::Instance().LevelMap(), nullptr) << "the map is gone before the fight";
        } else {
            EXPECT_EQ(DialogText(), c.reason);
            EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), c.food) << "nothing is spent";
            EXPECT_TRUE(building.IsOpened()) << "a refusal leaves the player in team building";
            if (c.tired) {
                // Yes goes on to the food check, which now refuses.
                AnswerFirst();
                // After the yes the food check sees 0 held, so the amount missing is the whole
                // price; the row one food short is missing 1.
                EXPECT_EQ(DialogText(), Localization::Localized(Token::not_enough_food, price));
                team[0]->ChangeHealth(1.0f);
            }
            if (c.emptyTeam) {
                // The saved team is a list of unit ids, filled again here because the next row
                // needs a team.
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
        // Closes a refusal's dialog and leaves battle mode, so that the next row starts from the
        // school like the first one.
        BaseWindow::CloseAllInStack();
        BattleUIController::Instance().ReturnToMeta();
        Step(2);
    }
}

TEST_F(CampaignFlowTest, AWonFightRevealsItsResultStepByStepAndABackTapShowsItAllAtOnce) {
    LevelSelection& map = OpenMap(2);
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    OpenTeam(map);
    Fight();
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    auto* versus = GameGUI::Get<battle_view::PreBattlePanel>();
    ASSERT_NE(versus, nullptr);
    EXPECT_EQ(versus->EnemyBoss()->Boss(), GameResources::LocationToNPC().at(0));

    // Ends the fight as a win at once. The result window is then watched on both sides of its
    // delay: closed 0.1 s before it is over, open 0.1 s after.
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
    // One cell for each reward the level paid, waiting at no size for their turn.
    const auto& cells = end->Rewards()->Containers();
    // The cells exist as soon as the window is open, one for each reward, but at scale 0; the
    // later check looks at these same cells after the skip.
    ASSERT_EQ(end->Rewards()->RewardsCount(), static_cast<int>(Battle()->LastLevelReward->Rewards().size()));
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) {
        EXPECT_FLOAT_EQ(cell->GetNode().LocalScale().x, 0.0f);
    }

    // The skip has to leave the end state of each animation: buttons shown, rewards fully visible
    // and cells at full size, none of them caught halfway.
    end->ForceAnims();
    EXPECT_TRUE(end->ButtonsShown());
    EXPECT_FLOAT_EQ(end->RewardsAlpha(), 1.0f);
    for (const auto& cell : cells) {
        EXPECT_FLOAT_EQ(cell->GetNode().LocalScale().x, 1.0f) << "every cell shows at once";
    }
    EXPECT_EQ(end->StarsResult()->StarsShown(), Battle()->StarsResult.Stars);
    EXPECT_FALSE(end->Buttons()->ReplayShown()) << "a win offers no replay";

    // Continue goes on to the team's level-up, whose replay fights the level just won again.
    end->Buttons()->Continue()->SimulateClick();
    Step(2);
    EXPECT_FALSE(end->IsOpened());
    auto* levelUp = GameGUI::Get<TeamLevelUp>();
    ASSERT_TRUE(levelUp->IsOpened());
    EXPECT_EQ(BattleUIController::Instance().CurrentType(), battle::UIType::LevelUp);
    // The win moved the campaign from 2 levels passed to 3, and it used none of the replay
    // attempts of level 3, which still read 3/3.
    EXPECT_EQ(Data().PveLevel, 3);
    ASSERT_TRUE(levelUp->Buttons()->ReplayShown()) << "a won level may be fought again";
    EXPECT_EQ(levelUp->Buttons()->AttemptsText(), Localization::Localized("left_attempts", "3/3"));
    // Replaying from here skips the map: the flow goes straight to team building with level 3
    // chosen as a replay, and battle mode stays on.
    levelUp->Buttons()->Replay()->SimulateClick();
    Seconds(0.5f);
    EXPECT_FALSE(levelUp->IsOpened());
    ASSERT_TRUE(Team().IsOpened()) << "the replay opens team building on the level";
    EXPECT_EQ(BattleUIController::Instance().CurrentType(), battle::UIType::Team);
    EXPECT_TRUE(BattleData::IsReplay());
    EXPECT_EQ(BattleData::PVELevel(), 3);
    EXPECT_TRUE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignFlowTest, TheLevelUpGrantsEachUnitItsShareOnceAndPlaysItsLevels) {
    LevelSelection& map = OpenMap(6);  // past the easy levels, where a student cannot fall
    Data().AddCurrency(CurrencyType::Food, BattleData::Balance().PVE.at(7).Price, CurrencySource::Earned);
    OpenTeam(map);
    Fight();
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    // Knocked out by a blow it cannot shrug off (one landing while a shield or a cast holds is tried again).
    for (int frame = 0; frame < 120 && !team[0]->HasFlag(UnitFlag::Disabled); ++frame) {
        for (battle_view::BattleUnitSkillCardUI* card : GameGUI::Get<battle_view::BattleHUD>()->Cards()) {
            if (card->Unit() == team[0] && card->BattleUnit() != nullptr) {
                card->BattleUnit()->Kill();
            }
        }
        Step(1);
    }
    ASSERT_TRUE(team[0]->HasFlag(UnitFlag::Disabled)) << "knocked out in the fight";
    // The fight is won with one member down, which is the case that pays that member a reduced
    // share.
    Battle()->KillEnemies();
    Seconds(BattleData::Config.SHOW_BATTLE_WINER_DELAY + 0.2f);
    auto* end = GameGUI::Get<BattleEndGUI>();
    ASSERT_TRUE(end->IsOpened() && end->WinShown());
    end->ForceAnims();

    // Before continue: a unit that gains nothing but its share, one at the level cap, one two levels short.
    const float experience = static_cast<float>(Battle()->LastLevelReward->Experience);
    ASSERT_GT(experience, 2.0f);
    const UnitParam exp = EnumTools::ToExpParam(UnitParam::FighterSkill);
    const CachedUnitBalance& growth = team[2]->CachedBalance;
    // The units are changed between the win and continue, because the experience is granted when
    // the level-up opens. Each then starts from a known level.
    team[0]->Params[UnitParam::FighterSkill] = 1.0f;  // the team was trained past the school's cap
    team[0]->Params[exp] = 0.0f;
    // A unit already at the school's cap has nowhere to rise; its bar must say so instead of
    // filling.
    team[1]->Params[UnitParam::FighterSkill] = static_cast<float>(meta->UnitLevelCap());
    // The first level from which the reward covers what the next level still needs and the one after, and a
    // quarter of the third.
    int low = 1;
    float short1 = 0.0f;
    // Seeks a level from which the reward gains exactly two more. Say the reward is 45 and the
    // next three levels need 20, 24 and 28: a quarter of 28 is 7, so short1 is 45 - 24 - 7 = 14.
    // That is above 0 and no more than 20, so the level fits. The unit must then be 14 short of
    // its next level.
    for (; low < 40; ++low) {
        short1 = experience - growth.ExpNeed(low + 2) - growth.ExpNeed(low + 3) * 0.25f;
        if (short1 > 0.0f && short1 <= growth.ExpNeed(low + 1)) {
            break;
        }
    }
    ASSERT_LT(low, 40) << "no level gains two from this reward";
    ASSERT_LT(low + 2, meta->UnitLevelCap()) << "the two levels stay below the cap";
    team[2]->Params[UnitParam::FighterSkill] = static_cast<float>(low);
    // In the example the unit starts with 20 - 14 = 6, a bar filled to 0.3. The reward's 45 go as
    // 14 to finish this level, 24 for the next one, and 7 that fill the third bar to 0.25.
    team[2]->Params[exp] = growth.ExpNeed(low + 1) - short1;
    const float before = team[2]->Params[exp] / growth.ExpNeed(low + 1);
    // A unit knocked out in the fight takes this fraction of the experience instead of the whole.
    const float deadShare = BattleData::Balance().DeadExpK * experience;
    // A twin outside the team, given the share by hand, is what the knocked-out unit should become.
    const auto twin = meta->Units().SpawnUnit(*UnitPrototype::Get("dana"));
    twin->Params[UnitParam::FighterSkill] = 1.0f;
    twin->Params[exp] = 0.0f;
    twin->AddExp(deadShare, UnitParam::FighterSkill);

    end->Buttons()->Continue()->SimulateClick();
    Step(1);
    auto* levelUp = GameGUI::Get<TeamLevelUp>();
    ASSERT_TRUE(levelUp->IsOpened());
    // Finds the bar by its unit, as the order of the slots is not relied on. The reference has to
    // point somewhere, so after recording the failure the first slot's bar is returned.
    auto barOf = [&](const MetaUnitModelBase* unit) -> battle_view::MultiLevelProgressBarUI& {
        for (const auto& slot : levelUp->Slots()) {
            if (slot->Unit() == unit && slot->ProgressBar() != nullptr) {
                return *slot->ProgressBar();
            }
        }
        ADD_FAILURE() << "no bar for " << unit->Id;
        return *levelUp->Slots().front()->ProgressBar();
    };
    EXPECT_EQ(team[0]->GetParamInt(UnitParam::FighterSkill), twin->GetParamInt(UnitParam::FighterSkill))
        << "a knocked-out unit takes its share of the experience";
    EXPECT_FLOAT_EQ(team[0]->Params[exp], twin->Params[exp]);
    // The unit's own figures are final as soon as the window opens; the bar below still stands at
    // the old level and plays its way up to them.
    EXPECT_EQ(team[2]->GetParamInt(UnitParam::FighterSkill), low + 2);
    const float after = team[2]->Params[exp] / growth.ExpNeed(low + 3);
    auto& rising = barOf(team[2]);
    // One segment for each level touched: from 0.3 to full, from empty to full, and up to 0.25 in
    // the example above.
    ASSERT_EQ(rising.Segments().size(), 3u);
    EXPECT_FLOAT_EQ(rising.Segments()[0].first, before);
    EXPECT_FLOAT_EQ(rising.Segments()[0].second, 1.0f);
    EXPECT_EQ(rising.Segments()[1], std::make_pair(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(rising.Segments()[2].second, after);
    EXPECT_EQ(rising.LastLevel(), low);
    // The health and damage rows start from what the unit had and gain with each level shown.
    const auto rows = rising.ParamRows();
    ASSERT_EQ(rows.size(), 2u);
    for (UnitInfoParamUI* row : rows) {
        // The rows carry the upgrade prefix once a shown level has added something, so at the
        // start neither may have it.
        EXPECT_EQ(row->Text().find(UnitInfoParamUI::UPGRADE_PREFIX), std::string::npos) << row->Text();
    }
    auto& capped = barOf(team[1]);
    const glm::vec3 rest = capped.GetNode().LocalPosition();
    bool shook = false;
    std::vector<int> shown;
    // Steps until the bar reaches its last segment, noting the level figure when it changes. The
    // frame limit ends the loop if the bar gets stuck, and the comparison after it then fails.
    for (int frame = 0; frame < 300 && rising.SegmentIndex() < 2 && !rising.Segments().empty(); ++frame) {
        Step(1);
        shook = shook || capped.GetNode().LocalPosition() != rest;
        if (shown.empty() || shown.back() != rising.LastLevel()) {
            shown.push_back(rising.LastLevel());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{low, low + 1, low + 2})) << "the level figure rises once a segment";
    for (UnitInfoParamUI* row : rows) {
        EXPECT_NE(row->Text().find(UnitInfoParamUI::UPGRADE_PREFIX), std::string::npos)
            << "two levels add to parameter " << static_cast<int>(row->CalculatedParam()) << ": " << row->Text();
    }
    // More frames let the capped bar finish. Movement in any frame proves the shake, and Shaking
    // being false at the end proves that it stopped.
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        shook = shook || capped.GetNode().LocalPosition() != rest;
    }
    EXPECT_TRUE(capped.MaximumShown()) << "a unit at its cap shows maximum";
    EXPECT_TRUE(shook) << "and its bar shakes";
    EXPECT_FALSE(capped.Shaking()) << "once";
    EXPECT_FALSE(barOf(team[2]).MaximumShown());

    // Noted before continue, so that a second grant on the way home would show as a difference.
    const std::vector<float> granted = {team[0]->Params[exp], team[2]->Params[exp]};
    std::optional<MetaByteSnapshot> saved;
    // Stands in for writing the save: each request overwrites the snapshot, so the last state
    // saved is the one examined.
    MetaModel::SaveGame = [&] { saved = meta->Serialize(); };
    levelUp->Buttons()->Continue()->SimulateClick();
    Step(2);
    EXPECT_FALSE(levelUp->IsOpened());
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode)) << "continue goes home";
    EXPECT_EQ((std::vector<float>{team[0]->Params[exp], team[2]->Params[exp]}), granted) << "granted once";
    EXPECT_EQ(team[2]->GetParamInt(UnitParam::FighterSkill), low + 2);

    // The save written on the way home holds what the level-up granted.
    ASSERT_TRUE(saved) << "the way home saves";
    std::map<uint8_t, std::pair<float, float>> records;  // id: level, experience
    const Bytes& units = saved->Units;
    // The second byte holds the number of units and the records begin at byte 2. The size is
    // tested before that byte is read, and Deserialize returns where the next record starts, since
    // records are read one after another.
    for (int i = 0, at = 2; units.size() >= 2 && i < units[1]; ++i) {
        MetaUnitModelBase unit;
        at = unit.Deserialize(units, at, saved->PlayerData().SerializedDataVersion);
        records[unit.Id] = {unit.Params[UnitParam::FighterSkill], unit.Params[exp]};
    }
    ASSERT_TRUE(records.contains(team[0]->Id) && records.contains(team[2]->Id));
    EXPECT_FLOAT_EQ(records[team[0]->Id].second, granted[0]);
    EXPECT_FLOAT_EQ(records[team[2]->Id].first, static_cast<float>(low + 2));
    EXPECT_FLOAT_EQ(records[team[2]->Id].second, granted[1]);
}

TEST_F(CampaignFlowTest, ALostReplayShowsItsAttemptsLeftAndCountsOne) {
    for (MetaUnitModelBase* unit : team) {
        unit->Params[UnitParam::FighterSkill] = 1.0f;  // too weak to win in time
        // The difference brings the health to exactly the maximum, whichever way the new skill
        // moved it, so no tired question comes up before the fight.
        unit->ChangeHealth(unit->MaxHealth() - unit->Health());
    }
    LevelSelection& map = OpenMap(5);
    Data().AddCurrency(CurrencyType::Food, 40, CurrencySource::Earned);  // the price, and room for the reward
    LevelNode(map, 0, 3).SimulateClick();
    OpenTeam(map);
    EXPECT_EQ(DialogText(), "") << "the replay's reward fits, so nothing is asked";
    Fight();
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    // The round runs out, which loses a campaign level.
    Seconds(BattleData::Balance().RoundTime + BattleData::Config.SHOW_BATTLE_WINER_DELAY + 1.0f);
    auto* end = GameGUI::Get<BattleEndGUI>();
    ASSERT_TRUE(end->LoseShown());
    EXPECT_TRUE(end->ButtonsShown());
    EXPECT_TRUE(end->Buttons()->ReplayShown());
    // A lost replay uses up an attempt just as a won one does, and the campaign still stands at 5
    // levels passed.
    EXPECT_EQ(end->Buttons()->AttemptsText(), Localization::Localized("left_attempts", "2/3"));
    EXPECT_EQ(Data().PveLevel, 5);
    end->ForceAnims();  // a back tap skips nothing on the lose view
    EXPECT_TRUE(end->LoseShown());
}

/// A video service the test answers: ready or not, it records each video asked and waits to be told how it ended.
class AnsweredVideo final : public RewardedVideo {
public:
    [[nodiscard]] bool Ready() const override { return ready; }
    void Show(std::string_view placement, const Owned&, Done done) override {
        // The name arrives as a view, so it is copied into a string that can be looked at later.
        shown.emplace_back(placement);
        _done = std::move(done);
    }
    void End(VideoOutcome outcome) {
        // The callback is taken out before it is called. A second End therefore does nothing, and
        // if the callback starts another video, the one stored by that Show is not lost.
        if (Done done = std::exchange(_done, nullptr)) {
            done(outcome);
        }
    }
    bool ready = true;
    std::vector<std::string> shown;

private:
    Done _done;
};

TEST_F(CampaignFlowTest, ALostFightOffersAVideoThatHealsTheTeamRefundsThePriceAndGoesHome) {
    AnsweredVideo video;
    // The service is a local object known to RewardedVideos by its address, so the test uninstalls
    // it at the end, before it goes out of scope.
    RewardedVideos::Install(&video);
    std::vector<std::string> events;
    const ScopedConnection listening = AppEventsProvider::Action().Connect(
        [&events](const EventValue& type, const EventArgs&) { events.emplace_back(type.Name()); });
    for (MetaUnitModelBase* unit : team) {
        unit->Params[UnitParam::FighterSkill] = 1.0f;  // too weak to win in time
    }
    LevelSelection& map = OpenMap(5);
    const int price = BattleData::Balance().PVE.at(6).Price;
    ASSERT_GT(price, 0) << "a level with a price shows the refund";
    Data().AddCurrency(CurrencyType::Food, price, CurrencySource::Earned);
    // Read with the price already in hand: after the start of the fight it must be lower by the
    // price, and after the refund back at this figure.
    const int foodBefore = Data().GetCurrency(CurrencyType::Food);
    OpenTeam(map);
    Fight();
    // Weakened units and the reward's size may raise questions before the fight; all are answered
    // yes, with frames stepped in between.
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    Seconds(BattleData::Balance().RoundTime + BattleData::Config.SHOW_BATTLE_WINER_DELAY + 4.0f);
    auto* end = GameGUI::Get<BattleEndGUI>();
    ASSERT_TRUE(end->LoseShown());
    ASSERT_TRUE(end->RestoreShown());
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), foodBefore - price);
    const auto hurt = [this] {
        return std::ranges::count_if(team, [](MetaUnitModelBase* unit) { return unit->Health() < unit->MaxHealth(); });
    };
    // Leaves exactly 1 health whatever the fight did, so there is at least one unit to heal.
    team[0]->ChangeHealth(1.0f - team[0]->Health());  // knocked about in the fight
    ASSERT_GT(hurt(), 0);

    // A service with no video, then today's videos used up: the offer stays and its press says why.
    const struct {
        bool ready;
        int watchedToday;
        const char* says;
    } refusals[] = {{false, 0, "ads_are_not_available"},
                    {true, GameBalance::Global()->AdShowCount, "lostbattlerestore_depleted"}};
    for (const auto& refusal : refusals) {
        video.ready = refusal.ready;
        // Clears the count, so that a row starts from its own number of videos watched.
        Data().VideoAds.Reset();
        for (int i = 0; i < refusal.watchedToday; ++i) {
            Data().VideoAds.OnVideoAddWatched(VideoAdType::LostBattleRestore);
        }
        end->RestoreButton()->SimulateClick();
        Step(2);
        EXPECT_EQ(DialogText(), Localization::Localized(refusal.says));
        // A refusal is decided before the service is asked, so it has recorded no video.
        EXPECT_TRUE(video.shown.empty());
        ASSERT_TRUE(AnswerFirst());
        Step(2);
        EXPECT_TRUE(end->LoseShown()) << refusal.says;
    }

    video.ready = true;
    Data().VideoAds.Reset();
    end->RestoreButton()->SimulateClick();
    // The first video has not ended, so the second press must not ask for another.
    end->RestoreButton()->SimulateClick();  // one video at a time
    ASSERT_EQ(video.shown, std::vector<std::string>{"LostBattleRestore"});
    EXPECT_TRUE(end->LoseShown()) << "the window waits while the video plays";
    // Earlier events are dropped, so the count below covers what the end of the video sets off.
    events.clear();
    video.End(VideoOutcome::Watched);
    Step(120);
    EXPECT_EQ(hurt(), 0) << "the video's reward heals the team";
    // The fight's price has come back in full: the food is at the figure read before the fight.
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Food), foodBefore);
    EXPECT_EQ(Data().VideoAds.GetPlayCount(VideoAdType::LostBattleRestore), 1);
    EXPECT_FALSE(end->IsOpened());
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode)) << "the video's end goes home";
    EXPECT_EQ(std::ranges::count(events, "ReturnedFromBattle"), 1);

    // After a loss left by continue, a video of another kind in the school leads nowhere.
    LevelSelection& again = OpenMap(5);
    Data().AddCurrency(CurrencyType::Food, price, CurrencySource::Earned);
    OpenTeam(again);
    Fight();
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun);
    Seconds(BattleData::Balance().RoundTime + BattleData::Config.SHOW_BATTLE_WINER_DELAY + 4.0f);
    ASSERT_TRUE(end->RestoreShown());
    // This time the offer is left unused and the player goes home by continue.
    end->Buttons()->Continue()->SimulateClick();
    Step(120);
    ASSERT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
    events.clear();
    // A video from the school, unrelated to the fight. Its end must not set off the lost fight's
    // healing and return, which would send ReturnedFromBattle a second time and could bring the
    // map back.
    RewardedVideos::Instance().Show(VideoAdType::DailyBox);
    ASSERT_EQ(video.shown.size(), 2u);
    video.End(VideoOutcome::Watched);
    Step(120);
    EXPECT_EQ(std::ranges::count(events, "ReturnedFromBattle"), 0);
    // Either the map no longer exists or it is closed; both mean that the player stayed in the
    // school.
    EXPECT_FALSE(GameGUI::Get<LevelSelection>() != nullptr && GameGUI::Get<LevelSelection>()->IsOpened());
    RewardedVideos::Install(nullptr);
}

TEST_F(CampaignFlowTest, AFinishedCampaignOpensOnTheLastLocationCompleteAndItsLastLevelReplays) {
    const BattleBalance& balance = BattleData::Balance();
    const int total = balance.LevelsInLocationsSum.back();
    Data().PveLocation = static_cast<uint8_t>(balance.LastLocation + 1);
    LevelSelection& map = OpenMap(total);
    // OpenMap has just written a location of its own, looked up for a level beyond the last one.
    // The location past the end is therefore set again and the map opened once more from it.
    Data().PveLocation = static_cast<uint8_t>(balance.LastLocation + 1);
    map.Open(BattleData::PVELocation(), BattleData::PVELevel());
    // The saved location lies one past the last, which has no strip, so the map must settle on the
    // last one there is.
    ASSERT_EQ(map.OpenStrip(), map.Strip(balance.LastLocation));
    auto& strip = *map.OpenStrip();
    for (std::size_t i = 0; i < strip.LevelCount(); ++i) {
        EXPECT_EQ(strip.GetLevelAt(i)->CurrentState, State::Completed) << "node " << i;
    }
    // Neither a way on nor a lock is shown, because no location follows.
    EXPECT_FALSE(strip.NextButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(strip.NextLockShown());
    EXPECT_FLOAT_EQ(map.Progress()->Items()[static_cast<std::size_t>(balance.LastLocation)]->Progress(), 1.0f);

    strip.GetLevelAt(strip.LevelCount() - 1)->SimulateClick();
    EXPECT_TRUE(BattleData::IsReplay());
    EXPECT_EQ(BattleData::PVELevel(), total);
    EXPECT_EQ(Popup(map).RewardsTitleText(), Localization::Localized("possible_reward"));

    // The last level fought again and won: one attempt counts, and the campaign stays finished.
    const int attempts = Data().GetBattleReplayAttemptsCount(total);
    // Only the shortfall is added, and nothing when the food held already covers the last level's
    // price.
    const int missing = balance.PVE.back().Price - Data().GetCurrency(CurrencyType::Food);
    if (missing > 0) {
        Data().AddCurrency(CurrencyType::Food, missing, CurrencySource::Earned);  // the price
    }
    Popup(map).TeamButton()->SimulateClick();
    Step(1);
    // The replay's reward may be more than the fixture's storage holds: the question is answered yes.
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    Step(2);
    ASSERT_TRUE(Team().IsOpened()) << DialogText();
    Fight();
    ASSERT_TRUE(AnswerQuestionsYes([this](int frames) { Step(frames); }));
    Seconds(3.0f);
    ASSERT_TRUE(BattleModelBase::IsRun) << DialogText();
    Battle()->KillEnemies();
    Seconds(BattleData::Config.SHOW_BATTLE_WINER_DELAY + 0.2f);
    auto* end = GameGUI::Get<BattleEndGUI>();
    ASSERT_TRUE(end->IsOpened());
    EXPECT_TRUE(end->WinShown());
    // Winning a replay does not advance the campaign: the level stays at the total, and just the
    // attempts for that level go up by one.
    EXPECT_EQ(Data().PveLevel, total);
    EXPECT_EQ(Data().GetBattleReplayAttemptsCount(total), attempts + 1);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u) << ::testing::PrintToString(log.Lines());
}

TEST_F(CampaignFlowTest, CloseAllReachesTheMapOfASecondVisit) {
    OpenMap(1);
    BattleUIController::Instance().ReturnToMeta();
    Step(2);
    // The map of the first visit is gone by now, so CloseAll has to know the new one. It is closed
    // within the call, with no frame stepped before the check.
    LevelSelection& second = OpenMap(1);
    ASSERT_TRUE(second.IsOpened());
    BattleUIController::Instance().CloseAll();
    EXPECT_FALSE(second.IsOpened());
}

}  // namespace
}  // namespace vh::test
