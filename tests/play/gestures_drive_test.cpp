// Gestures read by the running game from the driver program's own input commands, as `look` reports them: taps,
// drags, the third finger, a window closing under a finger, the wheel and pinches, at the driver's 96 dpi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "presentation/settings/game_settings.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using Actions = std::vector<std::string>;

Actions ActionsOf(const json& look) {
    Actions actions;
    for (const json& gesture : look["gestures"]) {
        actions.push_back(gesture["action"].get<std::string>());
    }
    return actions;
}

std::vector<float> ZoomsOf(const json& look) {
    std::vector<float> zooms;
    for (const json& gesture : look["gestures"]) {
        if (gesture["action"] == "Zoomed") {
            zooms.push_back(gesture["zoom"].get<float>());
        }
    }
    return zooms;
}

bool Holds(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// The zoom per wheel notch the game's settings give.
float ScrollK() {
    GameSettings::Reset();
    GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
    const float scrollK = GameSettings::Meta().scrollK;
    GameSettings::Reset();
    return scrollK;
}

/// The school with nothing over it but the HUD: the tutorial skipped, so the loading screen has closed, and the school
/// reopened, so no welcome waits.
constexpr const char* kArguments = "--switch SKIP_TUTORIAL --sample-screens";

TEST(GesturesDrive, TouchesBecomeTapsAndDragsAndAStillTouchAfterADragIsATap) {
    test::DriveFolder folder;
    const auto run = folder.RunReopened(
        "step 2\nlook\n"
        // above the rooms, where a tap selects nothing and opens no room window
        // a 10 px move stays inside the 18.90 px dead zone
        "down 400 60\nmove 410 60\nup\nlook\n"
        "step 0.2\nlook\n"
        // a 25 px move leaves it: one drag start, two drags for each held frame
        "down 400 60\nmove 425 60\nmove 425 60\nup\nlook\n"
        // a still tap right after a drag, with no idle frame between
        "down 100 100\nmove 300 100\nup\nlook\ntap 500 500\nlook\n",
        kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto looks = run.Looks();
    ASSERT_EQ(looks.size(), 6u) << run.out;
    // The HUD, and the layer of the scene's bubbles, which is always open and covers nothing.
    EXPECT_EQ(looks[0]["screens"], json::array({"MetaHUD", "ScreenBubblesContainer"})) << "nothing else covers the school";
    EXPECT_EQ(ActionsOf(looks[1]), (Actions{"Started", "Ended", "Tapped"}));
    EXPECT_EQ(looks[1]["gestures"][2]["at"], json::array({410.0, 60.0}));
    EXPECT_EQ(ActionsOf(looks[2]), Actions{}) << "idle frames raise nothing";
    EXPECT_EQ(ActionsOf(looks[3]),
              (Actions{"Started", "DragStarted", "Dragged", "Dragged", "Dragged", "Dragged", "Ended", "DragEnded"}));
    EXPECT_EQ(ActionsOf(looks[5]), (Actions{"Started", "Ended", "Tapped"}));
    EXPECT_EQ(looks[5]["errors"], json::array());
}

TEST(GesturesDrive, AThirdFingerChangesNothingAndAWindowClosingUnderAFingerKillsItsTap) {
    test::DriveFolder folder;
    const auto run = folder.RunReopened(
        "step 2\n"
        "down 100 100 0\ndown 300 100 1\nlook\n"
        "down 500 100 2\nmove 600 300 2\nlook\n"
        "up 2\nup 1\nup 0\nstep 0.2\nlook\n"
        // a tooltip closes when a finger comes down beside it; that finger's touch is no tap on the school
        "open PopupUI\nstep 0.5\nlook\n"
        "down 400 600\nup\nlook\n"
        // the same touch with nothing closing is a tap
        "step 0.5\ndown 400 600\nup\nlook\n",
        kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto looks = run.Looks();
    ASSERT_EQ(looks.size(), 6u) << run.out;
    EXPECT_EQ(ActionsOf(looks[1]), Actions{}) << looks[1]["gestures"];
    EXPECT_TRUE(Holds(looks[3]["screens"], "PopupUI")) << looks[3]["screens"];
    EXPECT_FALSE(Holds(looks[4]["screens"], "PopupUI")) << looks[4]["screens"];
    EXPECT_EQ(ActionsOf(looks[4]), (Actions{"Started", "Ended"}));
    EXPECT_EQ(ActionsOf(looks[5]), (Actions{"Started", "Ended", "Tapped"}));
    EXPECT_EQ(looks[5]["errors"], json::array());
}

TEST(GesturesDrive, TheWheelAndPinchesZoomAndFingersThatMeetZoomNothing) {
    test::DriveFolder folder;
    const auto run = folder.RunReopened(
        "step 2\nlook\n"
        "wheel 1\nlook\nwheel -1\nlook\n"
        // 100 px apart, then 200 px apart in one frame
        "down 540 360 0\ndown 640 360 1\nlook\nmove 740 360 1\nlook\nup 1\nup 0\nstep 0.2\n"
        // the fingers meet, and part again from nothing
        "down 600 360 0\ndown 650 360 1\nlook\nmove 600 360 1\nmove 650 360 1\nlook\nup 1\nup 0\nlook\n",
        kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto looks = run.Looks();
    ASSERT_EQ(looks.size(), 8u) << run.out;
    const float scrollK = ScrollK();
    ASSERT_GT(scrollK, 0.0f);
    EXPECT_EQ(ZoomsOf(looks[1]), std::vector<float>{scrollK});
    EXPECT_EQ(ZoomsOf(looks[2]), std::vector<float>{-scrollK});

    // The step is (distance before / distance after - 1) times the camera's Z: +2.5 at Z -5.
    const float z = looks[3]["camera"]["z"].get<float>();
    ASSERT_LT(z, 0.0f);
    const auto pinch = ZoomsOf(looks[4]);
    ASSERT_EQ(pinch.size(), 1u) << looks[4]["gestures"];
    EXPECT_NEAR(pinch[0], -0.5f * z, 1e-5f);

    EXPECT_EQ(ZoomsOf(looks[6]), std::vector<float>{}) << looks[6]["gestures"];
    EXPECT_TRUE(std::isfinite(looks[6]["camera"]["z"].get<float>()));
    EXPECT_EQ(looks[7]["errors"], json::array());
}

}  // namespace
}  // namespace vh
