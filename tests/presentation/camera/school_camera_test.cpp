#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/game_camera.h"
#include "presentation/settings/game_settings.h"

namespace vh {
namespace {

/// The school camera at 1280x720 with the shipped settings and no inspector offsets.
class SchoolCamera : public ::testing::Test {
protected:
    void SetUp() override {
        GameCamera::Reset();
        TweenClock::ResetAll();
        GameSettings::Reset();
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        GameCamera::ScreenSize = [] { return glm::vec2(1280.0f, 720.0f); };
        GameCamera::InBattleMode = [this] { return battleMode; };
        Node& node = world.CreateRoot("Camera");
        node.AddComponent<Camera>().SetFieldOfView(60.0f);
        auto& camera = node.AddComponent<GameCamera>();
        camera._offsetMin = camera._offsetMax = glm::vec2(0.0f);
        GameCamera::Init(96.0f);
    }
    void TearDown() override {
        GameCamera::Reset();
        GameCamera::ScreenSize = nullptr;
        GameCamera::InBattleMode = nullptr;
        TweenClock::ResetAll();
        GameSettings::Reset();
    }

    /// A building of `cells` by `floors` from cell 0 and floor 0, as the client building reports it.
    static SRect Building(int cells, int floors) {
        const glm::vec2 cell = GameSettings::Meta().cellSize;
        return {cells * cell.x * 0.5f, floors * cell.y * 0.5f, cells * cell.x, floors * cell.y};
    }
    static void Step() { TweenClock::Manual().Advance(1.0f / 60, 1.0f / 60); }

    World world;
    bool battleMode = false;
};

TEST_F(SchoolCamera, ZoomLimitsComeFromTheGrid) {
    EXPECT_NEAR(GameCamera::MaxZ(), -3.4295f, 1e-4);
    EXPECT_NEAR(GameCamera::MinZ(), -10.2191f, 1e-4);
    EXPECT_NEAR(GameCamera::CloseViewZ(), -5.9972f, 1e-4);
}

TEST_F(SchoolCamera, BuildingBoundsLimitTheZoomExceptInBattle) {
    GameCamera::SetBuildingBounds(Building(6, 3));
    EXPECT_NEAR(GameCamera::Bounds()->X, 3.9f, 1e-5);
    EXPECT_NEAR(GameCamera::Bounds()->Y, 2.94f, 1e-5);
    EXPECT_NEAR(GameCamera::CurrentMinZ(), -4.9922f, 1e-4);
    GameCamera::SetZ(-20.0f);
    EXPECT_NEAR(GameCamera::Z(), -4.9922f, 1e-4);
    battleMode = true;
    GameCamera::SetZ(-60.0f);
    EXPECT_FLOAT_EQ(GameCamera::Z(), -40.0f);
    GameCamera::SetZ(0.0f);
    EXPECT_NEAR(GameCamera::Z(), -3.4295f, 1e-4);
}

TEST_F(SchoolCamera, AViewWiderThanTheBoundsStaysCentred) {
    GameCamera::SetBuildingBounds(Building(6, 3));
    GameCamera::SetTargetPosition({0.0f, 2.94f, -20.0f});
    GameCamera::SetZ(-20.0f);
    for (int frame = 0; frame < 10; ++frame) {
        GameCamera::LateUpdateMe();
        EXPECT_NEAR(GameCamera::TargetPosition().x, 3.9f, 1e-5) << "frame " << frame;
    }
    EXPECT_NEAR(GameCamera::ViewRect().Width, 10.248f, 1e-3);
}

TEST_F(SchoolCamera, InASmallSchoolZoomingOutNeverComesCloser) {
    GameCamera::SetBuildingBounds(Building(6, 2));
    GameCamera::SetZ(-3.0f);
    const float nearest = GameCamera::Z();
    GameCamera::SetZ(-20.0f);
    EXPECT_LE(GameCamera::Z(), nearest);
    EXPECT_LE(GameCamera::CurrentMinZ(), GameCamera::MaxZ());
}

TEST_F(SchoolCamera, CrossingTheCloseViewIsToldOnce) {
    GameCamera::SetZ(-8.0f);
    std::vector<bool> told;
    GameCamera::CloseViewChanged.Connect([&](bool closer) { told.push_back(closer); });
    GameCamera::SetZ(-7.0f);
    GameCamera::SetZ(-5.0f);
    GameCamera::SetZ(-4.0f);
    GameCamera::SetZ(-9.0f);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SchoolCamera, FocusesCallBackAtOnceOrAtTheirEndAndChainedFociKeepTheirCallbacks) {
    int called = 0;
    GameCamera::FocusOnRect({1.0f, 1.0f, 4.0f, 2.0f}, 0.0f, 1.0f, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(GameCamera::TargetPosition().x, 1.0f, 1e-6);

    bool secondDone = false;
    GameCamera::FocusOnRect({5.0f, 2.0f, 4.0f, 2.0f}, 0.3f, 1.0f, [&] {
        GameCamera::FocusOnRect({0.0f, 0.0f, 4.0f, 2.0f}, 0.3f, 1.0f, [&] { secondDone = true; });
    });
    EXPECT_TRUE(GameCamera::IsTweening());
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
    Step();
    EXPECT_GT(GameCamera::Z(), -6.0f);
    EXPECT_LT(GameCamera::Z(), -4.2f);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
    }
    EXPECT_TRUE(done);
    EXPECT_NEAR(GameCamera::Z(), -4.2f, 1e-5);
    EXPECT_FLOAT_EQ(GameCamera::ZOffset(), 1.8f);
}

}  // namespace
}  // namespace vh
