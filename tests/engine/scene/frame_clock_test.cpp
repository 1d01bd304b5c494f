/*
 * Steps a vh::World by hand, with Tick or vh::FrameClock::RunDriven, and checks how time, hooks,
 * delayed actions and posted events fall into frames. The application hooks and a component append
 * to one vector owned by the test, so its order shows how the two sides interleave. Each test
 * builds its own world, where the first Tick is frame 1, and the expected frame numbers count from
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

namespace {

struct Recorder final : vh::ApplicationHooks {
    std::vector<std::string>* calls;
    explicit Recorder(std::vector<std::string>& out) : calls(&out) {}
    void Update(const vh::FrameTime& time) override { calls->push_back("app.Update " + std::to_string(time.frame)); }
    void LateUpdate(const vh::FrameTime&) override { calls->push_back("app.Late"); }
    void OnFocusChanged(bool focused) override { calls->push_back(focused ? "app.Focus" : "app.Blur"); }
    void OnQuitRequested() override { calls->push_back("app.Quit"); }
};

class Hooked final : public vh::ComponentOf<Hooked> {
public:
    static constexpr std::string_view kTypeName = "Hooked";
    // Borrowed from the test and read unchecked by the hooks, so it has to be set before the first
    // Tick.
    std::vector<std::string>* calls = nullptr;
    void Update(const vh::FrameTime&) override { calls->push_back("component.Update"); }
    void LateUpdate(const vh::FrameTime&) override { calls->push_back("component.Late"); }
};

TEST(FrameClock, OneDrivenSecondIsSixtyFramesAndFollowsTheScale) {
    vh::World world;
    struct Case {
        float scale;
        double game;
    };
    for (const Case& c : {Case{1.0f, 1.0}, Case{0.0f, 0.0}, Case{2.0f, 2.0}}) {
        world.SetTimeScale(c.scale);
        // A copy, as the world is reused across the cases and its counters run on; only the
        // differences belong to this case.
        const vh::FrameTime before = world.Time();
        EXPECT_EQ(vh::FrameClock::RunDriven(world, 1.0), 60u);
        const vh::FrameTime& after = world.Time();
        EXPECT_EQ(after.frame - before.frame, 60u);
        EXPECT_NEAR(after.realTime - before.realTime, 1.0, 1e-9);
        EXPECT_NEAR(after.time - before.time, c.game, 1e-9) << "scale " << c.scale;
        // At scale 2 the last step is 2/60 of a second of game time, while the unscaled step stays
        // 1/60; at scale 0 game time stands still.
        EXPECT_FLOAT_EQ(after.dt, static_cast<float>(c.scale / 60.0));
        EXPECT_FLOAT_EQ(after.unscaledDt, static_cast<float>(1.0 / 60.0));
    }
    EXPECT_EQ(vh::FrameClock::FramesIn(0.5), 30u);
    EXPECT_EQ(vh::FrameClock::FramesIn(-1.0), 0u);
    EXPECT_DOUBLE_EQ(vh::FrameClock::Driven().NextDelta(), 1.0 / 60.0);
}

TEST(FrameClock, TheApplicationRunsBeforeComponentsInUpdateAndLate) {
    std::vector<std::string> calls;
    Recorder app(calls);
    vh::World world;
    world.SetApplication(&app);
    world.CreateRoot("Root").AddComponent<Hooked>().calls = &calls;
    world.Tick(1.0 / 60);
    world.Tick(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"app.Update 1", "component.Update", "app.Late", "component.Late",
                                               "app.Update 2", "component.Update", "app.Late", "component.Late"}));
}

TEST(FrameClock, ActionsDelayedByFramesRunInTheirFrameAndLapseWithTheirOwner) {
    vh::World world;
    vh::Node& owner = world.CreateRoot("Owner");
    vh::Node& doomed = world.CreateRoot("Doomed");
    std::vector<uint64_t> ran;
    world.Tick(1.0 / 60);  // frame 1
    // Asked for after frame 1, delays of 0 and 1 both run in frame 2, and 3 runs in frame 4.
    for (int frames : {0, 1, 3}) {
        world.DelayFrames(owner, frames, [&] { ran.push_back(world.Time().frame); });
    }
    world.DelayFrames(doomed, 2, [&] { ran.push_back(999); });
    doomed.Destroy();
    // An action delayed from inside an update, by 0 frames, waits for the next frame.
    world.DelayFrames(owner, 2, [&] { world.DelayFrames(owner, 0, [&] { ran.push_back(world.Time().frame + 100); }); });
    for (int i = 0; i < 5; ++i) {
        world.Tick(1.0 / 60);  // frames 2 to 6
    }
    // 104 is the nested action: its outer one runs in frame 3, the inner one in frame 4, plus 100
    // as a mark. 999 is absent because its owner went first.
    EXPECT_EQ(ran, (std::vector<uint64_t>{2, 2, 4, 104}));
}

TEST(FrameClock, FocusAndQuitArriveAtTheStartOfTheNextFrame) {
    std::vector<std::string> calls;
    Recorder app(calls);
    vh::World world;
    world.SetApplication(&app);
    int signalled = 0;
    world.FocusChanged.Connect([&](bool) { ++signalled; });
    world.PostFocus(false);
    world.PostFocus(false);  // a repeat is not news
    EXPECT_TRUE(world.Focused());
    world.Tick(1.0 / 60);
    world.PostFocus(true);
    world.PostQuit();
    EXPECT_FALSE(world.QuitRequested());
    // Without the quit this second would be 60 frames; the count includes the quitting frame,
    // which still runs Update and LateUpdate.
    EXPECT_EQ(vh::FrameClock::RunDriven(world, 1.0), 1u);  // the frame that delivers the quit is the last
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(signalled, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"app.Blur", "app.Update 1", "app.Late", "app.Focus", "app.Quit",
                                               "app.Update 2", "app.Late"}));
}

}  // namespace
