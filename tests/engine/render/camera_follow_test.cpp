#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/camera_window.h"
#include "engine/scene/world.h"
#include "support/engine/log_capture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Follow : public ::testing::Test {
protected:
    void SetUp() override {
        camera.SetLocalPosition({0, 0, -10});
        follow.SetSmoothing({0, 0});
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Tick(kFrame);
        }
    }
    vh::World world;
    vh::Node& camera = world.CreateRoot("Camera");
    vh::Camera& lens = camera.AddComponent<vh::Camera>();
    vh::CameraWindow& window = camera.AddComponent<vh::CameraWindow>();
    vh::CameraFollow& follow = camera.AddComponent<vh::CameraFollow>();
    vh::Node& target = world.CreateRoot("Target");
};

TEST_F(Follow, TargetsWindowInfluenceAndOffset) {
    target.SetLocalPosition({4, 2, 5});
    follow.AddTarget(target);
    Run(1);
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(4, 2, -10));  // z stays

    window.SetSize({0.2f, 0.2f});
    target.SetLocalPosition({4.8f, 2.4f, 0});  // inside the window: the camera stays
    Run(1);
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(4, 2, -10));
    // At 10 units the 1280x720 view at 60 degrees is 20.53 x 11.55, so the window is 4.11 x 2.31.
    EXPECT_NEAR(follow.WindowSize().x, 4.1056f, 1e-3f);
    EXPECT_NEAR(follow.WindowSize().y, 2.3094f, 1e-3f);
    target.SetLocalPosition({8, 2, 0});  // past its right edge: the camera follows to the edge
    Run(1);
    EXPECT_NEAR(camera.WorldPosition().x, 8.0f - 2.0528f, 1e-3f);
    // Twice as far away the same window covers twice as much of the plane.
    camera.SetLocalPosition({8 - 2.0528f, 2, -20});
    target.SetLocalPosition({10, 2, 0});  // 4.05 right of the camera: inside the wider window
    Run(1);
    EXPECT_NEAR(camera.WorldPosition().x, 8.0f - 2.0528f, 1e-3f);
    target.SetLocalPosition({14, 2, 0});
    Run(1);
    EXPECT_NEAR(camera.WorldPosition().x, 14.0f - 4.1056f, 1e-3f);
    camera.SetLocalPosition({4, 2, -10});

    window.SetSize({0, 0});
    follow.RemoveAllTargets();
    follow.AddTarget(target, {1, 0}, 0.0f, {1, 1});  // x only, aimed one unit right
    follow.SetOffset({0, -3});
    target.SetLocalPosition({-2, 9, 0});
    Run(1);
    EXPECT_FLOAT_EQ(camera.WorldPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(camera.WorldPosition().y, 2.0f);  // untouched by a target without y influence
}

TEST_F(Follow, SmoothingApproachesWithoutOvershootAndMoveToIsImmediate) {
    target.SetLocalPosition({10, -4, 0});
    follow.SetSmoothing({0.3f, 0.6f});
    follow.AddTarget(target);
    float lastX = 0.0f;
    float lastY = 0.0f;
    for (int i = 0; i < 180; ++i) {
        Run(1);
        const glm::vec3 p = camera.WorldPosition();
        EXPECT_GE(p.x, lastX);
        EXPECT_LE(p.x, 10.0f);
        EXPECT_LE(p.y, lastY);
        EXPECT_GE(p.y, -4.0f);
        if (i == 10) {
            EXPECT_GT(p.x / 10.0f, p.y / -4.0f);  // the quicker axis is further along
        }
        lastX = p.x;
        lastY = p.y;
    }
    EXPECT_NEAR(lastX, 10.0f, 1e-2f);
    EXPECT_NEAR(lastY, -4.0f, 1e-2f);

    follow.RemoveAllTargets();
    follow.MoveTo({-5, 5});
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(-5, 5, -10));
    Run(5);  // no targets: it stays
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(-5, 5, -10));
}

TEST_F(Follow, TransitionFadesANewTargetIn) {
    vh::Node& second = world.CreateRoot("Second");
    target.SetLocalPosition({0, 0, 0});
    second.SetLocalPosition({10, 0, 0});
    follow.AddTarget(target);
    follow.AddTarget(second, {1, 1}, 1.0f);
    Run(30);  // half way through the transition: weights 1 and 0.5
    EXPECT_NEAR(camera.WorldPosition().x, 10.0f * 0.5f / 1.5f, 1e-3f);
    Run(60);
    EXPECT_NEAR(camera.WorldPosition().x, 5.0f, 1e-4f);
}

TEST_F(Follow, NamedShakeShowsInTheDrawOnlyAndEnds) {
    vh::test::LogCapture log;
    EXPECT_EQ(follow.Presets().LoadFile(std::string(VH_SOURCE_DIR) + "/assets/settings/camera_shake.xml"), 1);
    glm::vec3 drawn{0.0f};
    world.AddSystem(vh::FrameStep::Draw, [&](const vh::FrameTime&) { drawn = camera.WorldPosition(); });

    follow.Shake("BattleShakePreset");
    EXPECT_TRUE(follow.IsShaking());
    Run(3);
    EXPECT_NE(drawn, glm::vec3(0, 0, -10));                   // the drawing shakes
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(0, 0, -10));  // what others read does not
    EXPECT_LE(std::abs(drawn.x), 0.25f);
    Run(30);  // 0.35 s is over
    EXPECT_FALSE(follow.IsShaking());
    EXPECT_EQ(camera.WorldPosition(), glm::vec3(0, 0, -10));

    // At time scale 0 a shake on game time waits; one on real time runs out.
    world.SetTimeScale(0.0f);
    auto preset = *follow.Presets().Find("BattleShakePreset");
    follow.Shake(preset);
    Run(60);
    EXPECT_TRUE(follow.IsShaking());
    preset.ignoreTimeScale = true;
    follow.Shake(preset);
    Run(60);
    EXPECT_FALSE(follow.IsShaking());

    follow.Shake("NoSuchPreset");
    EXPECT_FALSE(follow.IsShaking());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("NoSuchPreset"), std::string::npos);
}

TEST(ShakePresetsFile, FaultsNameTheLineAndTheRestLoads) {
    vh::test::LogCapture log;
    vh::ShakePresets presets;
    const int added = presets.LoadText(
        "<ShakePresets>\n"
        "  <Preset name=\"A\" duration=\"0.5\" strength=\"0.2\"/>\n"
        "  <Preset name=\"B\" vibrato=\"lots\"/>\n"
        "  <Preset name=\"C\" wobble=\"1\"/>\n"
        "  <Preset duration=\"1\"/>\n"
        "</ShakePresets>\n",
        "shake.xml");
    EXPECT_EQ(added, 1);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "shake.xml:3: bad value \"lots\" for vibrato");
    EXPECT_EQ(log.lines[1], "shake.xml:4: unknown attribute wobble of <Preset>");
    EXPECT_EQ(log.lines[2], "shake.xml:5: a <Preset> needs a name");
    ASSERT_TRUE(presets.Find("A"));
    EXPECT_EQ(presets.Find("A")->strength, glm::vec2(0.2f, 0.2f));
}

}  // namespace
