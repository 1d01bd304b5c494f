// Gestures read from the running game's own input: touches and the wheel injected as the driver injects them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/input/input_collector.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_settings.h"
#include "school_screens/loading/loading_ui.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class ShellGestures : public ::testing::Test {
protected:
    void SetUp() override {
        // The school is started once and reopened, so that no welcome of a new game covers it.
        for (int launch = 0; launch < 2; ++launch) {
            if (shell) {
                shell->Quit();
                shell.reset();
                ResetStaticState();
                GameGUI::Reset();
            }
            std::string error;
            shell = GameShell::Start({.assets = std::string(VH_SOURCE_DIR) + "/assets",
                                      .dataDir = folder.Path(),
                                      .switches = {{"SKIP_TUTORIAL", true}}},
                                     &error);
            ASSERT_TRUE(shell) << error;
            for (int frame = 0; frame < 90; ++frame) {  // loaded, and the loading screen's close has ended
                shell->Frame();
            }
        }
        const auto loader = Models::Get<LoaderModel>();
        ASSERT_TRUE(loader && loader->State() == LoaderState::Finished);
        GameInput::TouchAction.Connect([this](TouchActionType action) { actions.emplace_back(EnumName(action)); });
    }
    void TearDown() override {
        shell.reset();
        ResetStaticState();
        GameGUI::Reset();
    }

    /// One input, then one frame, as the driver's commands do; positions from the top left of 1280x720.
    void Down(float x, float y) {
        Input().TouchDown(0, InputCollector::FromTopLeft({x, y}, 720.0f));
        shell->Frame();
    }
    void Move(float x, float y) {
        Input().TouchMove(0, InputCollector::FromTopLeft({x, y}, 720.0f));
        shell->Frame();
    }
    void Up() {
        Input().TouchUp(0);
        shell->Frame();
    }
    InputCollector& Input() { return shell->Runtime().Input(); }

    test::TempFolder folder;
    test::LogCapture log;
    std::unique_ptr<GameShell> shell;
    std::vector<std::string> actions;
};

TEST_F(ShellGestures, TouchesBecomeTapsAndDragsAtTheDriversDpi) {
    EXPECT_NEAR(GameInput::TapDeadZone, 18.90f, 0.005f);
    // Above the rooms, where a tap selects nothing and opens no room window.
    Down(400, 60);
    Move(410, 60);
    Up();
    shell->Frame();
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "Ended", "Tapped"}));

    actions.clear();
    Down(400, 60);
    Move(425, 60);
    Up();
    shell->Frame();
    ASSERT_GE(actions.size(), 4u);
    EXPECT_EQ(actions[1], "DragStarted");
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "DragStarted"), 1);
    EXPECT_EQ(std::vector<std::string>(actions.end() - 2, actions.end()), (std::vector<std::string>{"Ended", "DragEnded"}));
}

TEST_F(ShellGestures, AWindowClosingMidPressKillsTheTapAndTheWheelZooms) {
    auto* loading = GameGUI::GetBeforeInit<LoadingUI>();
    ASSERT_TRUE(loading);
    Down(400, 300);
    loading->Open();
    loading->Close();  // any window closing while the finger is down
    Up();
    shell->Frame();
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "Ended"}));

    for (int frame = 0; frame < 30; ++frame) {  // the loading screen's close ends
        shell->Frame();
    }
    Input().MouseWheel(1.0f);
    shell->Frame();
    EXPECT_FLOAT_EQ(GameInput::ZoomDelta, GameSettings::Meta().scrollK);
    EXPECT_GT(GameInput::ZoomDelta, 0.0f);
}

}  // namespace
}  // namespace vh
