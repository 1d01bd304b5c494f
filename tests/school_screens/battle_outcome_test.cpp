/*
 * Checks the after-fight window on its own, with no fight run: the fixture builds a GUI root in a
 * bare world, opens the window with a hand-made star result and ticks half a second. The callback
 * handed to Open counts departures in a member, and both tests judge the ways out by that count.
 * The catalogue and GUI roots must be set before the window is fetched, and the static GUI, prefab
 * and tween state is reset before the base fixture goes down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/localization/localization.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/battle_view/battle_outcome_ui.h"
#include "support/game/app_fixture.h"
#include "support/game/shipped_screens.h"

// The window after a fight, made from its shipped template: it shows the stars and their tasks, and every way out
// of it leads back to the school exactly once.

namespace vh {
namespace {

class BattleOutcomeScreen : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        test::UseShippedCatalogue(world, templates, SceneType::Main);
        Node& root = test::AddScreensRoot(world, "Main UI");
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
    }
    void TearDown() override {
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
        AppFixture::TearDown();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }

    battle_view::BattleOutcomeUI& Show(battle::PlayerType winner, const battle::BattleStarsResult& stars) {
        auto* window = GameGUI::Get<battle_view::BattleOutcomeUI>();
        EXPECT_NE(window, nullptr);
        window->Open(winner, stars, 60.0f, [this] { ++left; });
        Run(0.5);
        return *window;
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    int left = 0;
};

TEST_F(BattleOutcomeScreen, AWinShowsItsStarsAndOkLeavesOnce) {
    // Won, one fighter lost, 42 seconds against a limit of 60: the first and third tasks are met,
    // which makes two stars.
    auto& window = Show(battle::PlayerType::Player, battle::BattleStarsResult(true, 1, 42.0f, 60.0f));
    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(window.LitStars(), 2);
    EXPECT_TRUE(window.TaskDone(0));   // won
    EXPECT_FALSE(window.TaskDone(1));  // one fighter lost
    EXPECT_TRUE(window.TaskDone(2));   // in time
    EXPECT_EQ(window.InfoText(), Localization::Localized("stars_task_win") + "\n" +
                                     Localization::Localized("stars_task_all_alive") + "\n" +
                                     Localization::Localized("stars_task_in_time", 60));
    ASSERT_NE(window.OkButton(), nullptr);
    window.OkButton()->SimulateClick();
    // No tick passes between the two clicks, so the window itself has to ignore the second.
    window.OkButton()->SimulateClick();
    Run(0.5);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(BattleOutcomeScreen, ClosingALossAnyOtherWayAlsoLeadsBackToTheSchool) {
    // A defeat, three fighters lost and 90 seconds against 60 fail all three tasks at once.
    auto& window = Show(battle::PlayerType::Enemy, battle::BattleStarsResult(false, 3, 90.0f, 60.0f));
    EXPECT_EQ(window.LitStars(), 0);
    for (std::size_t task = 0; task < 3; ++task) {
        EXPECT_FALSE(window.TaskDone(task)) << task;
    }
    // No tick follows, so the callback has to fire within the close call itself.
    window.OnPressedClose();
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace vh
