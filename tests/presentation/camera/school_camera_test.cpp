/*
 * Drives the static school camera through zoom limits, focuses, moves, the floating target and the
 * recovery of switched-off cameras, and compares positions with worked values. The fixture builds
 * one camera node in its own world and supplies the screen size and battle mode through callbacks.
 * Time passes only when a test says so: some tests advance just the tweens, others run whole
 * frames in which the follow and the late update act on the result. The camera, clocks, timers and
 * settings are static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/framework/timer_manager.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/camera_window.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/camera_fixer.h"
#include "presentation/camera/game_camera.h"
#include "presentation/settings/game_settings.h"

namespace vh {
namespace {

/// The school camera at 1280x720 with the shipped settings and no inspector offsets.
class SchoolCamera : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets come before the node is made, so that nothing left in static state by an earlier
        // test reaches the new camera.
        GameCamera::Reset();
        TweenClock::ResetAll();
        GameSettings::Reset();
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        GameCamera::ScreenSize = [] { return glm::vec2(1280.0f, 720.0f); };
        // The callback holds the fixture itself and reads the flag at each call, so a test can
        // switch battle on midway. TearDown has to drop it before the fixture goes.
        GameCamera::InBattleMode = [this] { return battleMode; };
        Node& node = world.CreateRoot("Camera");
        node.SetLocalPosition({0.0f, 0.0f, -6.0f});
        node.AddComponent<Camera>().SetFieldOfView(60.0f);
        node.AddComponent<CameraWindow>();
        node.AddComponent<CameraFollow>();
        auto& camera = node.AddComponent<GameCamera>();
        camera._offsetMin = camera._offsetMax = glm::vec2(0.0f);
        // Comes last, when the node has its camera, window and follow components and the offsets
        // are zero.
        GameCamera::Init(96.0f);
    }
    void TearDown() override {
        GameCamera::Reset();
        TimerManager::Reset();
        GameCamera::ScreenSize = nullptr;
        GameCamera::InBattleMode = nullptr;
        TweenClock::ResetAll();
        GameSettings::Reset();
    }

    /// A building of `cells` by `floors` from cell 0 and floor 0, as the client building reports it.
    static SRect Building(int cells, int floors) {
        const glm::vec2 cell = GameSettings::Meta().cellSize;
        // The rectangle is given by its centre and size. With the cell of 1.3 x 1.96 that the
        // expected values imply, 6 cells by 3 floors give centre (3.9, 2.94) and size 7.8 x 5.88.
        return {cells * cell.x * 0.5f, floors * cell.y * 0.5f, cells * cell.x, floors * cell.y};
    }
    // Moves the tweens alone by a sixtieth of a second; neither the world nor the camera's late
    // update runs.
    static void Step() { TweenClock::Manual().Advance(1.0f / 60, 1.0f / 60); }
    /// A whole frame as the main loop runs it: the manual tweens, the follow, then the camera's late update.
    void Frame() {
        Step();
        world.Tick(1.0f / 60);
        GameCamera::LateUpdateMe();
    }

    World world;
    bool battleMode = false;
};

TEST_F(SchoolCamera, ZoomLimitsComeFromTheGrid) {
    EXPECT_NEAR(GameCamera::MaxZ(), -3.4295f, 1e-4);
    EXPECT_NEAR(GameCamera::MinZ(), -10.2191f, 1e-4);
    EXPECT_NEAR(GameCamera::CloseViewZ(), -5.9972f, 1e-4);
}

TEST_F(SchoolCamera, BuildingBoundsLimitTheZoomExceptInBattle) {
    GameCamera::BuildingBounds(Building(6, 3));
    EXPECT_NEAR(GameCamera::Bounds()->X, 3.9f, 1e-5);
    EXPECT_NEAR(GameCamera::Bounds()->Y, 2.94f, 1e-5);
    EXPECT_NEAR(GameCamera::CurrentMinZ(), -4.9922f, 1e-4);
    // Asks for far more than the building allows, and the distance stops at the building's own
    // limit rather than at the grid's -10.2191.
    GameCamera::SetZ(-20.0f);
    EXPECT_NEAR(GameCamera::Z(), -4.9922f, 1e-4);
    battleMode = true;
    // In battle the building's limit no longer holds although its bounds are still set; the far
    // limit is then -40. The near limit stays the same, as the last check shows.
    GameCamera::SetZ(-60.0f);
    EXPECT_FLOAT_EQ(GameCamera::Z(), -40.0f);
    GameCamera::SetZ(0.0f);
    EXPECT_NEAR(GameCamera::Z(), -3.4295f, 1e-4);
}

TEST_F(SchoolCamera, AViewWiderThanTheBoundsStaysCentred) {
    GameCamera::BuildingBounds(Building(6, 3));
    // The target starts at the building's left edge, so it has to be brought to the centre.
    GameCamera::SetTargetPosition({0.0f, 2.94f, -20.0f});
    GameCamera::SetZ(-20.0f);
    // Repeated because a correction that overshot would make the target swing from frame to frame.
    for (int frame = 0; frame < 10; ++frame) {
        GameCamera::LateUpdateMe();
        EXPECT_NEAR(GameCamera::TargetPosition().x, 3.9f, 1e-5) << "frame " << frame;
    }
    // At 4.9922 units and a 60 degree field the view is 2 x 4.9922 x tan 30 = 5.764 high, and 16/9
    // of that is 10.248 wide, more than the building's 7.8.
    EXPECT_NEAR(GameCamera::ViewRect().Width, 10.248f, 1e-3);
}

TEST_F(SchoolCamera, InASmallSchoolZoomingOutNeverComesCloser) {
    // Two floors are 3.92 units high, and a view of that height needs a distance of only 3.39,
    // closer than the near limit of 3.4295. The far limit must not cross the near one in such a
    // school.
    GameCamera::BuildingBounds(Building(6, 2));
    GameCamera::SetZ(-3.0f);
    const float nearest = GameCamera::Z();
    GameCamera::SetZ(-20.0f);
    EXPECT_LE(GameCamera::Z(), nearest);
    EXPECT_LE(GameCamera::CurrentMinZ(), GameCamera::MaxZ());
}

TEST_F(SchoolCamera, TheWholeSchoolViewKeepsTheBuildingClearOfTheHudAtEveryShape) {
    // The scene's own margins: walls and trees at the sides, the roof's tower on top, the bounds past them.
    auto& camera = *GameCamera::Instance();
    // The offsets widen the camera's bounds, the frame values widen the rectangle to be shown, and
    // the HUD values are the parts of the screen kept free.
    camera._offsetMin = {-3.0f, -2.0f};
    camera._offsetMax = {3.0f, 5.0f};
    camera._frameMin = {-0.4f, 0.0f};
    camera._frameMax = {0.4f, 2.2f};
    camera._hudMin = {0.2f, 0.17f};
    camera._hudMax = {0.2f, 0.13f};
    struct Case {
        glm::vec2 screen;
        int cells, floors;
    };
    // Ten cells by two floors are 13 x 3.92 units. At 1280x720 the width needs a view 13.8 /
    // (1.778 - 0.4) = 10.0 high and the height only 6.12 / 0.7 = 8.7, so the sides decide. At
    // 2400x1080 the width needs 7.6 and the height decides.
    for (const Case& c : {Case{{1280.0f, 720.0f}, 10, 2}, Case{{2400.0f, 1080.0f}, 10, 2},
                          Case{{1280.0f, 720.0f}, 6, 3}, Case{{2400.0f, 1080.0f}, 6, 3}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << ", " << c.cells << "x" << c.floors);
        // Set before the focus, which has to fit the view to this case's shape.
        GameCamera::ScreenSize = [&c] { return c.screen; };
        const SRect building = Building(c.cells, c.floors);
        GameCamera::BuildingBounds(building);
        // No duration, so the view is in place when the call returns.
        GameCamera::FocusOnRect(GameCamera::BuildingView(building), 0.0f, 0.0f, {});
        GameCamera::LateUpdateMe();  // the bounds may not pull the focused view away
        const SRect view = GameCamera::ViewRect();
        const float unit = view.Height;  // the margins are fractions of the screen's height
        EXPECT_NEAR(view.Width / view.Height, c.screen.x / c.screen.y, 1e-3);
        // The wall's 0.4 units outside the building must still lie inside the HUD's strip at the
        // left; the next two lines ask the same of the right side and the top.
        EXPECT_GE(building.XMin() - 0.4f, view.XMin() + 0.2f * unit - 1e-3f);
        EXPECT_LE(building.XMax() + 0.4f, view.XMax() - 0.2f * unit + 1e-3f);
        EXPECT_LE(building.YMax() + 2.2f, view.YMax() - 0.13f * unit + 1e-3f);
        // An equality, not a limit: the building rests on the lower strip, and any spare height
        // goes above it.
        EXPECT_NEAR(building.YMin(), view.YMin() + 0.17f * unit, 1e-3);
        // One of the two fits is tight, so the school is as large as the screen allows.
        const bool tightAcross = std::abs(building.XMax() + 0.4f - (view.XMax() - 0.2f * unit)) < 1e-3f;
        const bool tightUp = std::abs(building.YMax() + 2.2f - (view.YMax() - 0.13f * unit)) < 1e-3f;
        EXPECT_TRUE(tightAcross || tightUp);
        // The player may still zoom out past it.
        EXPECT_LT(GameCamera::CurrentMinZ(), GameCamera::Z());
    }
}

TEST_F(SchoolCamera, CrossingTheCloseViewIsToldOnce) {
    GameCamera::SetZ(-8.0f);
    std::vector<bool> told;
    GameCamera::CloseViewChanged.Connect([&](bool closer) { told.push_back(closer); });
    // The close view begins at -5.9972. From -8 to -7 nothing is crossed, -5 crosses it inwards,
    // -4 is already inside, and -9 crosses it outwards: true, then false.
    GameCamera::SetZ(-7.0f);
    GameCamera::SetZ(-5.0f);
    GameCamera::SetZ(-4.0f);
    GameCamera::SetZ(-9.0f);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SchoolCamera, FocusesCallBackAtOnceOrAtTheirEndAndChainedFociKeepTheirCallbacks) {
    int called = 0;
    GameCamera::FocusOnRect({1.0f, 1.0f, 4.0f, 2.0f}, 0.0f, 1.0f, [&] { ++called; });
    // With no duration the callback runs inside the call itself, before any step.
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(GameCamera::TargetPosition().x, 1.0f, 1e-6);

    bool secondDone = false;
    GameCamera::FocusOnRect({5.0f, 2.0f, 4.0f, 2.0f}, 0.3f, 1.0f, [&] {
        // Started from within the first focus's callback. If the first one cleared the callbacks
        // after calling them, this one would be lost and secondDone would stay false.
        GameCamera::FocusOnRect({0.0f, 0.0f, 4.0f, 2.0f}, 0.3f, 1.0f, [&] { secondDone = true; });
    });
    EXPECT_TRUE(GameCamera::IsTweening());
    // Two focuses of 0.3 s take 18 steps each, so 40 steps cover both.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
    }
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(GameCamera::IsTweening());
    EXPECT_NEAR(GameCamera::TargetPosition().x, 0.0f, 1e-5);
}

TEST_F(SchoolCamera, TheHallsViewMovesTheCameraAndItsLimitsCloser) {
    GameCamera::SetZ(-6.0f);
    bool done = false;
    GameCamera::ZoomForHalls(true, 0.3f, [&] { done = true; });
    // A step's handler sees the distance already set and the offset as far as the progress.
    std::vector<float> progress;
    GameCamera::TweenUpdated.Add([&](float p) {
        progress.push_back(p);
        // The offset grows with the progress, 0.9 at half way, towards the full 1.8 that takes the
        // camera from -6 to -4.2.
        EXPECT_NEAR(GameCamera::ZOffset(), 1.8f * p, 1e-5);
    });
    Step();
    // One step in, the camera has left its start but not arrived, so the move is gradual.
    EXPECT_GT(GameCamera::Z(), -6.0f);
    EXPECT_LT(GameCamera::Z(), -4.2f);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
    }
    EXPECT_TRUE(done);
    EXPECT_NEAR(GameCamera::Z(), -4.2f, 1e-5);
    EXPECT_FLOAT_EQ(GameCamera::ZOffset(), 1.8f);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The progress may stand still but must never run back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The completion emptied both lists: the next tween calls nobody from this one.
    EXPECT_EQ(GameCamera::TweenUpdated.Count(), 0u);
    EXPECT_EQ(GameCamera::TweenCompleted.Count(), 0u);
}

TEST_F(SchoolCamera, TheFloatingTargetMovesTheCameraOnlyPastItsWindowAndNeverPastTheBounds) {
    // Without smoothing the follow reaches its place in a single frame, so exact positions can be
    // checked.
    GameCamera::SetSmoothness(0.0f);
    GameCamera::EnableFloatingTarget();
    ASSERT_NE(GameCamera::Target(), GameCamera::Transform());
    GameCamera::SetCamWindow({0.5f, 0.5f});
    // At 6 units the view is 12.317 x 6.928 world units, so the window reaches 3.079 either side in x.
    GameCamera::SetTargetPosition({2.0f, 1.0f, 0.0f});
    Frame();
    // The target at (2, 1) is inside the window, which reaches 3.079 across and 1.732 up, so the
    // camera stays put.
    EXPECT_FLOAT_EQ(GameCamera::Transform()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(GameCamera::Transform()->LocalPosition().y, 0.0f);
    GameCamera::SetTargetPosition({5.0f, 0.0f, 0.0f});
    Frame();
    // The camera moves just far enough to leave the target on the window's edge: 5 - 3.079 =
    // 1.921.
    EXPECT_NEAR(GameCamera::Transform()->LocalPosition().x, 5.0f - 3.0792f, 1e-3);
    EXPECT_FLOAT_EQ(GameCamera::Transform()->LocalPosition().z, -6.0f);

    // Within a building the camera stops at its scroll bounds however far the finger carries the target.
    GameCamera::BuildingBounds(Building(12, 5));
    GameCamera::SetTargetPosition({40.0f, 20.0f, 0.0f});
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        // Makes sure there is room to scroll; with bounds of no width the two checks below would
        // say little.
        ASSERT_GT(GameCamera::ScrollBounds().Width, 1.0f);
        EXPECT_NEAR(GameCamera::Transform()->LocalPosition().x, GameCamera::ScrollBounds().XMax(), 1e-4);
        EXPECT_NEAR(GameCamera::Transform()->LocalPosition().y, GameCamera::ScrollBounds().YMax(), 1e-4);
    }

    // Given back, the camera is the target again and the floating one pulls no more.
    GameCamera::DisableFloatingTarget();
    EXPECT_EQ(GameCamera::Target(), GameCamera::Transform());
    EXPECT_EQ(GameCamera::FollowCam()->TargetCount(), 0u);
    const glm::vec3 before = GameCamera::Transform()->LocalPosition();
    GameCamera::Drag({1.0f, 0.0f});
    Frame();
    // A drag carries the scene with the finger, so the camera goes the other way: +1 becomes -1.
    EXPECT_NEAR(GameCamera::Transform()->LocalPosition().x, before.x - 1.0f, 1e-4);
}

TEST_F(SchoolCamera, TheWindowAnimatesToItsTargetAndRestoringStopsIt) {
    GameCamera::AnimateCamWindow({1.0f, 1.0f}, {0.7f, 0.6f});
    EXPECT_EQ(GameCamera::CamWindow(), glm::vec2(1.0f, 1.0f));
    // Thirty steps are half a second, midway through the one-second animation; the values need
    // only lie between the two ends.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
    }
    const glm::vec2 halfway = GameCamera::CamWindow();
    EXPECT_LT(halfway.x, 1.0f);
    EXPECT_GT(halfway.x, 0.7f);
    EXPECT_LT(halfway.y, 1.0f);
    EXPECT_GT(halfway.y, 0.6f);
    for (int frame = 0; frame < 31; ++frame) {  // camWindowAnimSpeed is 1 s
        Step();
    }
    EXPECT_NEAR(GameCamera::CamWindow().x, 0.7f, 1e-6);
    EXPECT_NEAR(GameCamera::CamWindow().y, 0.6f, 1e-6);
    // The follow's window component has to keep up with the animated value.
    EXPECT_EQ(GameCamera::FollowCamWindow()->Size(), GameCamera::CamWindow());

    // Restored half way through a second animation, the window stays at none.
    GameCamera::AnimateCamWindow({1.0f, 1.0f}, {0.7f, 0.6f});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
    }
    GameCamera::RestoreDefaultCameraWindow();
    // Long enough for the stopped animation to have finished, so one still running would have
    // overwritten the zero.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
    }
    EXPECT_EQ(GameCamera::CamWindow(), glm::vec2(0.0f));
    EXPECT_EQ(GameCamera::FollowCamWindow()->Size(), glm::vec2(0.0f));
}

TEST_F(SchoolCamera, RestoringAllParamsUndoesACarry) {
    bool focusEnded = false;
    // Still under way when everything is restored: no step is taken in this test.
    GameCamera::FocusOnRect({3.0f, 1.0f, 4.0f, 2.0f}, 0.3f, 1.0f, [&] { focusEnded = true; });
    GameCamera::EnableFloatingTarget();
    GameCamera::AnimateCamWindow({1.0f, 1.0f}, {0.7f, 0.6f});
    GameCamera::SetOffset({0.5f, -0.5f});
    GameCamera::RotationX(12.0f);
    GameCamera::SetFieldOfView(40.0f);
    EXPECT_NEAR(GameCamera::Transform()->LocalEulerAngles().x, 12.0f, 1e-3);

    GameCamera::RestoreAllParams();
    // Restoring ends the focus and still runs its callback, so whoever waits for the focus is not
    // left hanging.
    EXPECT_TRUE(focusEnded);
    EXPECT_FALSE(GameCamera::IsTweening());
    EXPECT_FLOAT_EQ(GameCamera::FieldOfView(), 60.0f);
    // The value is checked on the engine's camera too, since GameCamera reports one of its own.
    EXPECT_FLOAT_EQ(GameCamera::EngineCamera()->FieldOfView(), 60.0f);
    EXPECT_EQ(GameCamera::Target(), GameCamera::Transform());
    EXPECT_EQ(GameCamera::FollowCam()->TargetCount(), 0u);
    EXPECT_EQ(GameCamera::CamWindow(), glm::vec2(0.0f));
    EXPECT_EQ(GameCamera::Offset(), glm::vec2(0.0f));
    EXPECT_EQ(GameCamera::FollowCam()->Offset(), glm::vec2(0.0f));
    // The quaternion is written with w first, so this is no rotation at all.
    EXPECT_EQ(GameCamera::Transform()->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(SchoolCamera, AnAnimatedMoveZeroesTheSmoothingUntilAnInterrupt) {
    EXPECT_FLOAT_EQ(GameCamera::Smoothness(), 0.03f);  // camSmoothness, from the settings
    GameCamera::Move({2.0f, 1.0f}, 0.3f, {});
    EXPECT_FLOAT_EQ(GameCamera::Smoothness(), 0.0f);
    EXPECT_EQ(GameCamera::FollowCam()->Smoothing(), glm::vec2(0.0f));
    GameCamera::Interrupt();  // a touch in the frame the move began does not stop it
    EXPECT_TRUE(GameCamera::IsTweening());
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_FALSE(GameCamera::IsTweening());
    EXPECT_FLOAT_EQ(GameCamera::Smoothness(), 0.0f);  // a completed move leaves it at 0

    GameCamera::Move({0.0f, 0.0f}, 0.3f, {});
    // One frame has to pass, since an interrupt in the move's first frame is ignored, as shown
    // above.
    Frame();
    GameCamera::InterruptIfTweening();
    EXPECT_FALSE(GameCamera::IsTweening());
    // Unlike a completed move, an interrupted one brings the smoothing back from the settings.
    EXPECT_FLOAT_EQ(GameCamera::Smoothness(), 0.03f);

    // A move of no duration puts the camera there at once, through the follow too.
    GameCamera::Move({-1.0f, 2.0f}, 0.0f, {});
    // Read without running a frame, so the call itself must have placed the camera.
    EXPECT_EQ(glm::vec2(GameCamera::Transform()->LocalPosition()), glm::vec2(-1.0f, 2.0f));
}

TEST_F(SchoolCamera, TheFixerListsEachCameraOnceAndSwitchesThemOffAndOn) {
    Node& gameCamera = *GameCamera::Transform();
    auto& gameFixer = gameCamera.AddComponent<CameraFixer>();
    Node& ui = world.CreateRoot("UI camera");
    Camera& uiCamera = ui.AddComponent<Camera>();
    auto& uiFixer = ui.AddComponent<CameraFixer>();
    // Switching the node off and on must not list its camera twice.
    ui.SetActive(false);
    ui.SetActive(true);
    ASSERT_EQ(CameraFixer::All().size(), 2u);
    EXPECT_TRUE(gameFixer.IsGameCamera());
    EXPECT_FALSE(uiFixer.IsGameCamera());
    EXPECT_EQ(uiFixer.Camera(), &uiCamera);

    CameraFixer::FixUICameras();
    // The UI camera goes off at once and comes back from a timer in the next frame, while the game
    // camera's node is left on.
    EXPECT_FALSE(ui.ActiveSelf());
    EXPECT_FALSE(uiCamera.Enabled());
    EXPECT_TRUE(gameCamera.ActiveSelf());
    TimerManager::Update(1.0f / 60);  // one frame later
    EXPECT_TRUE(ui.ActiveSelf());
    EXPECT_TRUE(uiCamera.Enabled());

    GameCamera::EngineCamera()->SetEnabled(false);
    // Unlike FixUICameras, this also revives the game camera, and without waiting for the timer.
    CameraFixer::FixCameras();
    EXPECT_TRUE(gameCamera.ActiveInHierarchy());
    EXPECT_TRUE(GameCamera::EngineCamera()->Enabled());
    EXPECT_FALSE(ui.ActiveSelf());
    TimerManager::Update(1.0f / 60);
    EXPECT_TRUE(ui.ActiveSelf());

    ui.Destroy();
    // The tick lets the destruction take effect before the list is counted.
    world.Tick(1.0f / 60);
    ASSERT_EQ(CameraFixer::All().size(), 1u);
    EXPECT_EQ(CameraFixer::All()[0].Get(), &gameFixer);
}

}  // namespace
}  // namespace vh
