#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/hud/battle_hud.h"
#include "school_screens/battle_view/result/battle_end_gui.h"
#include "school_screens/battle_view/levelup/continue_and_replay_buttons.h"
#include "school_screens/battle_view/levelup/team_level_up.h"
#include "support/game/campaign_screens.h"
#include "support/rules/log_capture.h"

// The fight's HUD over a whole campaign fight run without a window: the school's battle button, the level's popup and
// team building of the real screen flow, and the shipped templates. The cards follow their units' health and mana,
// light up and fire the ultimate only when it is ready, and the HUD comes and goes with the fight.

namespace vh::test {
namespace {

using battle_view::BattleHUD;
using battle_view::BattleUnitSkillCardUI;

class BattleHUDTest : public CampaignScreensTest {
protected:
    void SetUp() override {
        CampaignScreensTest::SetUp();
        // Field places 2, 0, 1 in team order: the row follows the places.
        team = SpawnTeam({"dana", "oskar", "tor"}, 30.0f);
        team[0]->FieldPos = 2;
        team[1]->FieldPos = 0;
        team[2]->FieldPos = 1;
        _pauses =
            battle::BattleModel::OnPauseStarted().Connect([this](bool paused) { pausesStarted += paused ? 1 : 0; });
    }
    void TearDown() override {
        _pauses.Disconnect();
        CampaignScreensTest::TearDown();
    }

    static BattleHUD& HUD() { return *GameGUI::Get<BattleHUD>(); }

    /// The player's way from the battle button into a campaign level, up to the round's start.
    void StartFight(int level) {
        ASSERT_TRUE(EnterFight(level));
        ASSERT_TRUE(HUD().IsOpened());
    }

    /// The card of the team unit in team order.
    BattleUnitSkillCardUI& CardOf(std::size_t member) {
        for (BattleUnitSkillCardUI* card : HUD().Cards()) {
            if (card->Unit() == team[member]) {
                return *card;
            }
        }
        ADD_FAILURE() << "no card for team member " << member;
        return *HUD().Cards().front();
    }

    static void FillMana(BattleUnitSkillCardUI& card, float share) {
        battle::BattleUnitModel& unit = *card.BattleUnit();
        unit.ReceiveMana(0.0f, true, false);
        unit.ReceiveMana(battle::BattleData::Balance().ManaMax * share, false, false);
    }

    std::vector<MetaUnitModelBase*> team;
    int pausesStarted = 0;

private:
    Connection _pauses;
};

TEST_F(BattleHUDTest, TheHUDOpensWithTheFightInFieldOrderAndGivesWayToTheOutcome) {
    StartFight(5);
    BattleHUD& hud = HUD();
    const std::vector<BattleUnitSkillCardUI*> cards = hud.Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->Unit(), team[1]);
    EXPECT_EQ(cards[1]->Unit(), team[2]);
    EXPECT_EQ(cards[2]->Unit(), team[0]);
    EXPECT_EQ(cards[0]->GetNode().Name(), "SkillCard1");
    EXPECT_TRUE(hud.CardsShown());
    EXPECT_TRUE(hud.ClockShown());
    EXPECT_FALSE(hud.MessageShown());
    // The tutorial points at a unit's card; a unit outside the team has none.
    ASSERT_NE(BattleUnitSkillCardUI::GetRectTransform(*team[0]), nullptr);
    EXPECT_EQ(BattleUnitSkillCardUI::GetRectTransform(*team[0]),
              cards[2]->GetNode().FindChild("TutorialRect")->GetComponent<RectTransform>());
    const auto stranger = meta->Units().SpawnUnit(*UnitPrototype::Get("dana"));
    EXPECT_EQ(BattleUnitSkillCardUI::GetRectTransform(*stranger), nullptr);

    Step(70);  // the clock counts down from the round's length
    const auto& clock = *hud.Clock();
    const int left = static_cast<int>(battle::BattleData::Balance().RoundTime) - 1;
    EXPECT_EQ(clock.MinutesCounter()->Number(), left / 10);
    EXPECT_EQ(clock.SecondsCounter()->Number(), left % 10);

    Battle()->KillEnemies();
    EXPECT_FALSE(hud.ClockShown());  // the end hides the clock at once
    Step(static_cast<int>(battle::BattleData::Config.SHOW_BATTLE_WINER_DELAY * 60.0f) + 10);
    EXPECT_FALSE(hud.IsOpened());
    auto* outcome = GameGUI::Get<battle_view::BattleEndGUI>();
    ASSERT_TRUE(outcome->IsOpened());
    outcome->ForceAnims();
    outcome->Buttons()->Continue()->SimulateClick();
    Step(2);
    auto* levelUp = GameGUI::Get<battle_view::TeamLevelUp>();
    ASSERT_TRUE(levelUp->IsOpened()) << "a won level goes on to the team's level-up";
    EXPECT_FALSE(HUD().IsOpened());
    levelUp->Buttons()->Continue()->SimulateClick();
    Step(2);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::BattleMode));

    // The next fight deals a fresh row, and the old cards no longer follow their units.
    team[0]->ChangeHealth(-1.0f);
    StartFight(5);
    EXPECT_EQ(HUD().Cards().size(), 3u);
    EXPECT_EQ(log.CountStartingWith("[Error]") + log.CountStartingWith("[Warning]"), 0u)
        << ::testing::PrintToString(log.Lines());
}

TEST_F(BattleHUDTest, ACardIsReadyExactlyAtFullManaWhileItsUnitLives) {
    StartFight(7);  // past the easy levels, where a student cannot fall
    BattleUnitSkillCardUI& card = CardOf(0);
    EXPECT_TRUE(card.ManaBarShown());
    EXPECT_FALSE(card.Interactable());

    FillMana(card, 0.99f);
    EXPECT_FALSE(card.Interactable());
    EXPECT_FALSE(card.ReadyShown());
    EXPECT_NEAR(card.ManaValue(), 0.99f, 1e-4f);

    FillMana(card, 1.0f);
    EXPECT_TRUE(card.Interactable());
    EXPECT_TRUE(card.ReadyShown());

    card.BattleUnit()->Kill();
    EXPECT_FALSE(card.Interactable());
    EXPECT_FALSE(card.ReadyShown());
    EXPECT_EQ(card.HealthValue(), 0.0f);
    EXPECT_FALSE(card.HealthFillShown());
    team[0]->ChangeHealth(50.0f);  // a dead unit's card stays empty whatever follows
    EXPECT_EQ(card.HealthValue(), 0.0f);
}

TEST_F(BattleHUDTest, ATapFiresTheUltimateOnceAndAnEmptyCardRaisesNoTaps) {
    StartFight(5);
    BattleUnitSkillCardUI& card = CardOf(1);
    card.SimulateClick();
    EXPECT_EQ(pausesStarted, 0);

    FillMana(card, 1.0f);
    card.SimulateClick();
    card.SimulateClick();  // during the cast
    EXPECT_EQ(pausesStarted, 1);
    EXPECT_TRUE(Battle()->Pause());
    Step(30);
    EXPECT_FALSE(card.Interactable());  // the pause greys the card
    for (int i = 0; i < 600 && Battle()->Pause(); ++i) {
        Step(1);
    }
    EXPECT_FALSE(Battle()->Pause());
    EXPECT_EQ(card.ManaValue(), 0.0f);
    EXPECT_FALSE(card.Interactable());
    card.SimulateClick();
    EXPECT_EQ(pausesStarted, 1);
}

TEST_F(BattleHUDTest, OnTheTutorialLevelTheManaShowsAndTheCardFiresOnlyOnceTheTeamIsHurt) {
    StartFight(1);
    ASSERT_TRUE(battle::BattleData::IsTutorialLevel());
    BattleUnitSkillCardUI& card = CardOf(0);
    EXPECT_FALSE(card.ManaBarShown());
    FillMana(card, 1.0f);
    Step(1);
    EXPECT_FALSE(card.ReadyShown());
    card.TryUseSkill();
    EXPECT_EQ(pausesStarted, 0);

    AppEventsProvider::TriggerEvent(BattleEvents::PlayerTeamHave45PercentsHP, {});
    Step(1);
    EXPECT_TRUE(card.ManaBarShown());
    EXPECT_TRUE(card.ReadyShown());
    card.SimulateClick();
    EXPECT_EQ(pausesStarted, 1);
}

}  // namespace
}  // namespace vh::test
