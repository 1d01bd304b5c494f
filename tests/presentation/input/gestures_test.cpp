/*
 * Scripts touches and wheel steps through an InputCollector into GameInput and checks the gesture
 * names and zoom amounts that come back. SetUp installs sources that read the fixture's own
 * members, so a test steers the clock, the UI hit and the camera by assigning to them. The helpers
 * queue a change on the collector and then run a frame, during which the TouchAction handler fills
 * actions and zooms. GameInput and GameSettings are static, so both are reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input_collector.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_settings.h"

namespace vh {
namespace {

/// Drives the gesture reader as the driver does: each input, then one frame of 1/60 s.
class Gestures : public ::testing::Test {
protected:
    void SetUp() override {
        GameInput::Reset();
        GameSettings::Reset();
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        // The lambdas capture this and one returns a pointer into collector, so they are usable
        // only while the fixture lives; TearDown resets GameInput before the members are
        // destroyed.
        GameInput::SetSources({
            .input = [this] { return &collector.State(); },
            .screenSize = [] { return glm::vec2(1280.0f, 720.0f); },
            .now = [this] { return now; },
            .interactableUiAt = [this](glm::vec2) { return overUi; },
            .cameraZ = [this] { return cameraZ; },
            .screenToWorldK = [] { return 0.01f; },
            .screenToWorld = [](glm::vec3 point) { return point; },
        });
        GameInput::Init(96.0f);
        GameInput::TouchAction.Connect([this](TouchActionType action) {
            actions.emplace_back(EnumName(action));
            if (action == TouchActionType::Zoomed) {
                // Read inside the callback, so each entry belongs to the Zoomed being reported and
                // not to a later frame.
                zooms.push_back(GameInput::ZoomDelta);
            }
        });
    }
    void TearDown() override {
        GameInput::Reset();
        GameSettings::Reset();
    }

    // Input queued before the call is what this frame sees. The clock moves on afterwards, so the
    // first frame runs at now = 0.
    void Frame() {
        collector.BeginFrame();
        GameInput::Update(1.0f / 60);
        now += 1.0f / 60;
    }
    void Down(float x, float y, int finger = 0) {
        collector.TouchDown(finger, {x, y});
        Frame();
    }
    void Move(float x, float y, int finger = 0) {
        collector.TouchMove(finger, {x, y});
        Frame();
    }
    void Up(int finger = 0) {
        collector.TouchUp(finger);
        Frame();
    }
    void Tap(float x, float y) {
        collector.TouchDown(0, {x, y});
        Frame();
        Frame();
        collector.TouchUp(0);
        Frame();
        Frame();
    }

    InputCollector collector;
    float now = 0.0f;
    bool overUi = false;
    float cameraZ = -5.0f;
    std::vector<std::string> actions;
    std::vector<float> zooms;
};

TEST_F(Gestures, DeadZonesAreHalfACentimetre) {
    // At the 96 dots per inch passed to Init, half a centimetre is 96 / 2.54 * 0.5 = 18.898 px.
    EXPECT_NEAR(GameInput::TapDeadZone, 18.90f, 0.005f);
    EXPECT_NEAR(GameInput::DragDeadZone, 18.90f, 0.005f);
}

TEST_F(Gestures, ASmallMoveIsATap) {
    Down(100, 100);
    // 10 px from the start stays inside the 18.9 px dead zone.
    Move(110, 100);
    Up();
    Frame();
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "Ended", "Tapped"}));
    EXPECT_EQ(GameInput::TouchState, TouchState::None);
}

TEST_F(Gestures, APathPastTheDeadZoneIsADragWithTwoDraggedPerHeldFrame) {
    Down(100, 100);
    Move(125, 100);
    Move(125, 100);
    Up();
    // The 25 px move passes the dead zone. The two Move calls are two held frames, hence four
    // Dragged, and Ended comes before DragEnded.
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "DragStarted", "Dragged", "Dragged", "Dragged", "Dragged",
                                                 "Ended", "DragEnded"}));
    EXPECT_FALSE(GameInput::IsDragging);
}

TEST_F(Gestures, AStillTouchRightAfterADragIsATap) {
    Down(100, 100);
    Move(300, 100);
    Up();
    actions.clear();
    // No idle frame separates this touch from the drag's release, so drag state left behind would
    // show up here.
    Tap(500, 500);
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "Ended", "Tapped"}));
}

TEST_F(Gestures, ThirdFingersAndClosingWindowsKillTheTap) {
    Down(100, 100);
    Down(300, 100, 1);
    const auto before = actions;
    Down(500, 100, 2);
    Move(600, 300, 2);
    EXPECT_EQ(actions, before);  // three fingers change nothing
    Up(2);
    Up(1);
    Up(0);
    Frame();
    actions.clear();

    Down(100, 100);
    GameInput::InterruptInput();  // as a window's close does
    Up();
    EXPECT_EQ(actions, (std::vector<std::string>{"Started", "Ended"}));
}

TEST_F(Gestures, OverTheScreensOnlyEndsPickUpsAndDragEndsArrive) {
    // With UI under the finger, Started, DragStarted and Dragged stay away even though the 50 px
    // move below is well past the dead zone.
    overUi = true;
    Down(100, 100);
    Frame();
    Frame();
    Frame();
    Frame();
    Frame();
    Frame();
    Frame();
    Move(150, 100);
    Up();
    EXPECT_EQ(actions, (std::vector<std::string>{"PickedUp", "Ended", "DragEnded"}));
}

TEST_F(Gestures, WheelsAndPinchesZoom) {
    collector.MouseWheel(1);
    Frame();
    collector.MouseWheel(-1);
    Frame();
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_FLOAT_EQ(zooms[0], GameSettings::Meta().scrollK);
    EXPECT_FLOAT_EQ(zooms[1], -GameSettings::Meta().scrollK);

    zooms.clear();
    Down(540, 360, 0);
    Down(640, 360, 1);  // 100 px apart
    // Both fingers move before a single Frame, so one zoom covers the whole step. Using Move would
    // run a frame between them.
    collector.TouchMove(0, {490, 360});
    collector.TouchMove(1, {690, 360});  // 200 px apart
    Frame();
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0], 2.5f);

    zooms.clear();
    collector.TouchMove(0, {600, 360});
    collector.TouchMove(1, {600, 360});  // the fingers meet
    Frame();
    // The gap goes from 0 to 50 px, so a ratio against the previous gap would divide by zero.
    // Neither this frame nor the one before may zoom.
    collector.TouchMove(0, {550, 360});
    Frame();
    EXPECT_TRUE(zooms.empty());
    EXPECT_FALSE(std::isnan(GameInput::ZoomDelta));
}

}  // namespace
}  // namespace vh
