#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/managers/game_scenes_manager.h"
#include "app/save/game_save.h"
#include "app/save/stand_in_school.h"
#include "app/shell/game_shell.h"
#include "base/logging/debug.h"
#include "battle/battle_model_base.h"
#include "core/devtools/dev_flags.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/framework/timer_manager.h"
#include "engine/platform/screen_policy.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_prefs.h"
#include "school_screens/loading/loading_ui.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class WholeStart : public ::testing::Test {
protected:
    // The shell goes first, so it can still use the static state while it shuts down. Resetting
    // the statics after it also clears whatever it changed on the way out.
    void TearDown() override {
        shell.reset();
        ScreenPolicy::Reset();
        ResetStaticState();
        GameGUI::Reset();
    }

    void Launch(std::vector<std::pair<std::string, bool>> switches = {}) {
        // The old shell must be gone before the new one starts, since both would work on the same
        // static state and the same folder.
        shell.reset();
        std::string error;
        // The language is fixed so that the result does not depend on the machine running the
        // test.
        shell = GameShell::Start({.assets = std::string(VH_SOURCE_DIR) + "/assets",
                                  .dataDir = folder.Path(),
                                  .systemLanguage = "en",
                                  .switches = std::move(switches)},
                                 &error);
        // A failed assertion leaves just this helper; the calling test goes on with an empty
        // shell.
        ASSERT_TRUE(shell) << error;
    }

    /// Runs frames until the loader has finished, or 200 frames pass; the loader's frames.
    int RunUntilLoaded() {
        // The frame in which loading finishes is not counted: a loader that is done in the tenth
        // frame gives 9. A result of 200 means it never finished.
        int frames = 0;
        for (; frames < 200; ++frames) {
            shell->Frame();
            const auto loader = Models::Get<LoaderModel>();
            // The loader may not be registered yet, so a missing one counts as still loading.
            if (loader && loader->State() == LoaderState::Finished) {
                break;
            }
        }
        return frames;
    }

    [[nodiscard]] static bool LoadingShown() {
        const auto screens = GameShell::OpenScreens();
        return std::find(screens.begin(), screens.end(), "LoadingUI") != screens.end();
    }

    test::TempFolder folder;
    test::LogCapture log;
    std::unique_ptr<GameShell> shell;
};

TEST_F(WholeStart, AFreshStartLoadsTheScenesSavesAndKeepsTheLoadingScreenForTheTutorial) {
    // Both values are set to the opposite of what is expected later, so the checks prove that
    // starting the game changed them.
    ScreenPolicy::SetTargetFrameRate(30);
    ScreenPolicy::KeepScreenOn(false);
    Launch();
    RunUntilLoaded();
    EXPECT_EQ(ScreenPolicy::TargetFrameRate(), 60);  // asked for once the scenes are loaded
    EXPECT_TRUE(ScreenPolicy::ScreenKeptOn());
    const auto loader = Models::Get<LoaderModel>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->State(), LoaderState::Finished);
    EXPECT_EQ(GameScenesManager::CurrentLoaded(),
              (std::vector<SceneType>{SceneType::Main, SceneType::Meta, SceneType::Battle}));
    EXPECT_TRUE(GameSave::Exists());
    EXPECT_FALSE(shell->Prefs().Has(GameSave::kFirstSession));
    EXPECT_TRUE(LoadingShown());
    auto* loading = GameGUI::Get<LoadingUI>(SceneType::Meta);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading, GameGUI::GetBeforeInit<LoadingUI>());  // the loader's own copy, one of a kind
    // The bar of a finished load rests at 0.9, with the screen still open for the tutorial.
    EXPECT_NEAR(loading->Progress(), 0.9f, 1e-6);
    ASSERT_TRUE(GameCamera::Instance());  // the school camera, with its limits from the settings
    EXPECT_NEAR(GameCamera::MaxZ(), -3.4295f, 1e-4);
    EXPECT_EQ(GameGUI::GetColorTag(TextColorType::Gold), "<color=#FFCB3D>");  // the Main root's presets
    // Each scene's root knows its scene: screens made from templates and dialogs go under the Main one.
    for (const auto& [type, name] : {std::pair{SceneType::Main, "Main UI"}, std::pair{SceneType::Meta, "Meta UI"},
                                     std::pair{SceneType::Battle, "Battle UI"}}) {
        ASSERT_TRUE(GameGUI::GetSceneRootTransform(type)) << name;
        EXPECT_EQ(GameGUI::GetSceneRootTransform(type)->Name(), name);
    }
    // The log is captured from before the launch, so a clean start must pass without a single
    // error or warning line.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u);
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 0u);
}

TEST_F(WholeStart, SkippingTheTutorialClosesTheLoadingScreenAsLoadingEnds) {
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(GameGUI::Get<LoadingUI>(SceneType::Meta)->IsClosed());
}

TEST_F(WholeStart, TheSchoolAndTheBattleEachCarryTheTutorialsFrame) {
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    TutorialTarget* school = GameGUI::GetTutorialTarget();
    ASSERT_TRUE(school);
    EXPECT_EQ(school->GetNode().Parent(), GameGUI::GetSceneRootTransform(SceneType::Meta));
    // Pretends that a battle is on for a single call. The hook is emptied before the next
    // assertion, so a failure there cannot leave the game in battle mode.
    GameGUI::InBattleMode = [] { return true; };
    TutorialTarget* battle = GameGUI::GetTutorialTarget();
    GameGUI::InBattleMode = nullptr;
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->GetNode().Parent(), GameGUI::GetSceneRootTransform(SceneType::Battle));
    EXPECT_FALSE(battle->GetNode().ActiveSelf());  // hidden until the tutorial places it
}

// A model, a timer, a bus subscriber, a log listener and a running fight that one run leaves behind.
struct LeftBehind final : ModelBase {};

TEST_F(WholeStart, ASecondShellInTheProcessFindsNothingOfTheFirst) {
    Launch({{"SKIP_TUTORIAL", true}, {"EXTRA_MONEY", true}});
    RunUntilLoaded();
    int heard = 0;
    int listened = 0;
    Models::Add<LeftBehind>();
    // At 1000 seconds the timer cannot run out during the test, so it can leave the list only by
    // being cleared. Keeping the pointer also means that no new timer can get the same address and
    // be taken for this one.
    const std::shared_ptr<Timer> timer = TimerManager::StartTimer(1000.0f, [] {});
    AppEventsProvider::Action().Connect([&heard](const EventValue&, const EventArgs&) { ++heard; });
    Debug::RegisterLogListener(DebugType::Meta, [&listened](const std::string&) { ++listened; });
    // Set by hand, as if the process had left a fight in the middle.
    BattleModelBase::IsRun = true;

    shell.reset();
    // The first run's platform is gone, and nothing game-wide points into it any more.
    EXPECT_FALSE(GamePrefs::Installed());
    EXPECT_FALSE(GameCamera::ScreenSize);
    EXPECT_FALSE(GameGUI::SceneNameOf);
    EXPECT_TRUE(Models::All().empty());

    // Started without switches: the two flags of the first run must be off again, not carried
    // over.
    Launch();
    EXPECT_FALSE(Models::Get<LeftBehind>());
    EXPECT_TRUE(std::ranges::find(TimerManager::Timers(), timer) == TimerManager::Timers().end());
    EXPECT_FALSE(DevFlags::SKIP_TUTORIAL);
    EXPECT_FALSE(DevFlags::EXTRA_MONEY);
    EXPECT_FALSE(BattleModelBase::IsRun);
    // Raises the event and the log line that the old listeners waited for. If either counter
    // moves, a listener of the first run is still connected.
    AppEventsProvider::TriggerEvent(GlobalEvents::SchoolLevelUp);
    Debug::LogMeta("heard by this run's listeners only");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(listened, 0);
    RunUntilLoaded();
    EXPECT_TRUE(LoadingShown()) << "the second run plays the tutorial: the first run's switch is off";
}

TEST_F(WholeStart, AQuitSavesAndARelaunchReadsTheSave) {
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    shell->Quit();
    // The shell object outlives Quit, so its preferences can still be read to see what was saved.
    const std::string saved = shell->Prefs().GetText(GameSave::kMeta);
    ASSERT_FALSE(saved.empty());
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    // The log belongs to the fixture and not to the shell, so this covers both launches.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u);
    const auto school = std::dynamic_pointer_cast<StandInSchool>(Models::Get<ISchoolRoot>());
    ASSERT_TRUE(school);
    EXPECT_EQ(school->Resets(), 0);  // read, not rebuilt
    EXPECT_FALSE(shell->Prefs().Has(GameSave::kResetBackup));
}

TEST_F(WholeStart, AThrowingActionHaltsLoadingOnTheScreenAndLeavesTheSaveAsItWas) {
    // The first run makes a good save, which the failing run must then leave alone.
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    shell->Quit();
    const std::string saved = shell->Prefs().GetText(GameSave::kMeta);
    ASSERT_FALSE(saved.empty());

    Launch({{"SKIP_TUTORIAL", true}});
    // An empty slot (the projectiles pool's) given an action that fails.
    LoaderServices::Current().components[6] = [] { throw std::runtime_error("the pool is broken"); };
    // The action is put in place after the launch and before the first frame, so the loader meets
    // it when it reaches that slot.
    const int frames = RunUntilLoaded();
    EXPECT_EQ(frames, 200);  // never finished
    const auto loader = Models::Get<LoaderModel>();
    ASSERT_TRUE(loader);
    // The message is searched for, not compared, so the loader and the screen may add words around
    // it.
    EXPECT_NE(loader->Error().find("the pool is broken"), std::string::npos) << loader->Error();
    auto* loading = GameGUI::GetBeforeInit<LoadingUI>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->ErrorShown());
    EXPECT_NE(loading->ErrorText().find("the pool is broken"), std::string::npos) << loading->ErrorText();
    // Quitting normally saves. After a halted load it must write nothing, or a half-built school
    // would replace the good save.
    shell->Quit();
    EXPECT_EQ(shell->Prefs().GetText(GameSave::kMeta), saved);  // nothing half-loaded was written
}

TEST_F(WholeStart, TheEmulatedLoadingClosesInTheFirstFrameAfterItsTime) {
    Launch({{"SKIP_TUTORIAL", true}});
    RunUntilLoaded();
    shell->Frame();  // the close animation ends
    shell->Frame(0.5);
    auto* loading = GameGUI::Get<LoadingUI>(SceneType::Meta);
    ASSERT_TRUE(loading->IsClosed());
    // One second is 60 frames: the screen stays open through all of them and closes in the 61st.
    // Had the second call with 5 seconds counted, the screen would still be open then.
    GameGUI::EmulateLoading(1.0f);
    EXPECT_TRUE(loading->IsOpened());
    GameGUI::EmulateLoading(5.0f);  // already open: nothing changes
    for (int frame = 0; frame < 60; ++frame) {
        shell->Frame();
        EXPECT_TRUE(loading->IsOpened()) << "frame " << frame;
    }
    shell->Frame();
    EXPECT_TRUE(loading->IsClosed());
}

}  // namespace
}  // namespace vh
