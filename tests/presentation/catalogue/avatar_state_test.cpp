/*
 * Starts the whole game in a temporary folder and runs it frame by frame until loading finishes,
 * noting when the avatar service reports completion. A listener records the loader's state and
 * progress at each report, and the loop separately notes the frame in which the avatar state is
 * listed as completed. Comparing the two shows that the report came once, from that state's last
 * action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// What the loader showed at the moment of a report, and the frame it came in.
struct Raise {
    LoaderState state;
    float progress;
    int frame;
};

// The school's end-of-loading checks listen to the avatar service: loading ends for them when the avatar state's
// last action runs on the service the catalogue made, once, before the save of the last state.
TEST(AvatarState, TheAvatarStatesLastActionRaisesLoadingCompletedOnce) {
    test::TempFolder folder;
    test::LogCapture log;
    std::string error;
    auto shell = GameShell::Start({.assets = std::string(VH_SOURCE_DIR) + "/assets", .dataDir = folder.Path()}, &error);
    ASSERT_TRUE(shell) << error;
    std::vector<Raise> raises;
    int frame = 0;
    int avatarsCompletedFrame = -1;
    // Connected before the first frame, so that no report can be missed.
    Connection listening = presentation::AvatarsManager::LoadingCompleted.Connect([&] {
        const auto loader = Models::Get<LoaderModel>();
        ASSERT_TRUE(loader);
        raises.push_back({loader->State(), loader->Progress(), frame});
        EXPECT_NE(GameResources::Avatars(), nullptr);
    });
    // The cap ends the test with a failure instead of a hang if loading never finishes.
    for (; frame < 200; ++frame) {
        shell->Frame();
        const auto loader = Models::Get<LoaderModel>();
        // The check for a negative value keeps the first such frame.
        if (loader && avatarsCompletedFrame < 0 && !loader->CompletedStates().empty() &&
            loader->CompletedStates().back() == LoaderState::CreatingAvatars) {
            avatarsCompletedFrame = frame;
        }
        if (loader && loader->State() == LoaderState::Finished) {
            break;
        }
    }
    ASSERT_EQ(raises.size(), 1u);
    EXPECT_EQ(raises[0].state, LoaderState::CreatingAvatars);
    // The state starts at 0.65 and spans 0.22 over three actions; with two done the progress is
    // 0.65 + 0.1467 = 0.7967.
    EXPECT_NEAR(raises[0].progress, 0.65f + 2.0f * 0.22f / 3.0f, 1e-5) << "in the state's third action";
    EXPECT_EQ(avatarsCompletedFrame, raises[0].frame + 1) << "and its last: the next frame ends the state";
    // The listener refers to this test's locals and the signal is static, so it is cut off before
    // they go.
    listening.Disconnect();
    shell.reset();
    ResetStaticState();
    GameGUI::Reset();
}

}  // namespace
}  // namespace vh
