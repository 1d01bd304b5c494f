/*
 * Runs animators inside a real world, one tick at a time, and compares the state changes they
 * report with the expected sequence. Requests such as Play or SetTrigger only take effect in the
 * animation step of a later tick, so the tests set something, advance some frames and then look.
 * Further tests cover a clip that drives other components by name and a controller text full of
 * faults, whose messages are gathered through a log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_step.h"
#include "engine/animation/animation_targets.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_hash.h"
#include "base/logging/log.h"
#include "engine/scene/world.h"

namespace {

using vh::StateHash;

std::string Fixture(const char* name) {
    return std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/animation/" + name;
}

/// Collects the error lines logged while it lives.
class LogCapture final {
public:
    LogCapture() {
        _sink = vh::Log::AddSink([this](vh::LogLevel level, std::string_view line) {
            // Every level other than Info is kept.
            if (level != vh::LogLevel::Info) {
                lines.emplace_back(line);
            }
        });
    }
    // The sink holds a pointer to this object, so it has to be gone before the collected lines are
    // destroyed.
    ~LogCapture() { vh::Log::RemoveSink(_sink); }
    std::vector<std::string> lines;

private:
    int _sink;
};

class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        vh::AnimationStep::Install(world);
        animator.SetController(vh::AnimatorController::Load(Fixture("unit.animator.xml")));
        // A fatal failure here also skips the test body, which would otherwise run without a
        // controller.
        ASSERT_NE(animator.Controller(), nullptr);
        // Connected before the first tick, so the entry into the default state is recorded as
        // well.
        animator.StateEntered.Connect([this](int32_t hash) { events.push_back("enter " + Name(hash)); });
        animator.StateExited.Connect([this](int32_t hash) { events.push_back("exit " + Name(hash)); });
    }
    // A hash cannot be turned back into its name, so the known names are hashed until one matches;
    // an unknown hash is shown as a number.
    static std::string Name(int32_t hash) {
        for (const char* name : {"Idle", "Walk", "Study", "Sit", "Hidden", "Shown"}) {
            if (StateHash(name) == hash) {
                return name;
            }
        }
        return std::to_string(hash);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0f / 60);
        }
    }

    // The order of these members matters: the figure is created in the world and the animator on
    // the figure, each while the fixture is being built.
    vh::World world;
    vh::Node& figure = world.CreateRoot("Figure");
    vh::Animator& animator = figure.AddComponent<vh::Animator>();
    std::vector<std::string> events;
};

TEST_F(Animators, GoNextDrivesAnExitTimeTransitionReportingExitThenEntry) {
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle"}));
    Frames(17);
    // Set after 18 frames, yet the transition waits for the state to finish its pass of 60 frames:
    // 1 + 17 + 41 = 59 is still Idle, and the next frame moves on.
    animator.SetBool("GoNext", true);
    Frames(41);  // 59 frames: not yet a whole pass of the state
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Idle"));
    Frames(1);
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Walk"));
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Walk"}));

    // This transition does not wait for a whole pass and is taken on the very next frame.
    animator.SetInt("RoomType", 3);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Study"));
}

TEST_F(Animators, PlaysInterruptAndAPlayFromANotificationWaitsForItToEnd) {
    Frames(1);
    int depth = 0;
    // The depth is above 0 only while this handler runs. The exit handler below expects 0, which
    // proves that leaving Sit is reported after the entry notification has ended and not from
    // inside it.
    animator.StateEntered.Connect([&](int32_t hash) {
        ++depth;
        if (hash == StateHash("Sit")) {
            animator.Play("Walk");
            EXPECT_EQ(animator.CurrentStateHash(), StateHash("Sit"));  // not applied half-way
        }
        --depth;
    });
    animator.StateExited.Connect([&](int32_t) { EXPECT_EQ(depth, 0); });
    events.clear();
    animator.Play(StateHash("Sit"));
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Idle"));  // applied in the animation step
    Frames(1);
    // Both changes happen within one tick: the Play made by the handler is held back until Sit has
    // been announced, then applied.
    EXPECT_EQ(events, (std::vector<std::string>{"exit Idle", "enter Sit", "exit Sit", "enter Walk"}));

    events.clear();
    LogCapture log;
    animator.Play(12345);  // no such state: reported, nothing plays
    figure.SetActive(false);
    animator.Play("Study");  // ignored: the figure is inactive
    figure.SetActive(true);
    Frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Walk"));
    // One line only: the unknown hash is reported, while the call on the inactive figure is
    // dropped silently. Switching the figure off and on again does not restart Walk either.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no state with hash 12345"), std::string::npos);
}

TEST_F(Animators, APlayBeforeTheFirstStepStartsThereWithoutTouchingTheDefault) {
    animator.Play("Sit");
    Frames(1);
    // Idle never appears, so a Play made before the first step replaces the default state instead
    // of following it.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Sit"}));
}

TEST_F(Animators, ATriggerFiresOneTransitionOnly) {
    Frames(1);
    animator.Play("Hidden");
    Frames(1);
    events.clear();
    animator.SetTrigger("Show");
    // Ten frames leave time for a second change, which would show in the events if the trigger
    // stayed set after its first use.
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"exit Hidden", "enter Shown"}));
    animator.SetTrigger("Show");
    // A reset before the next step withdraws the trigger, so the state stays as it was.
    animator.ResetTrigger("Show");
    Frames(2);
    EXPECT_EQ(animator.CurrentStateHash(), StateHash("Shown"));
}

// Stands in for a game component that a clip drives from data. The two macros list the field and
// the methods by name, which lets the clip key _factor and call the methods as events; OnPlayed
// notes the world's frame number so the test can check the timing.
class Finger final : public vh::ComponentOf<Finger> {
public:
    float _factor = 0.0f;
    std::vector<int> subtitles;
    std::vector<uint64_t> playedFrames;
    void ShowSubtitle(int index) { subtitles.push_back(index); }
    void OnPlayed() { playedFrames.push_back(GetWorld().Time().frame); }
    VH_FIELDS(Finger, _factor);
    VH_METHODS(Finger, ShowSubtitle, OnPlayed);
};

// Offers its opacity through the AlphaTarget interface, so a clip can fade it without knowing this
// class.
class Panel final : public vh::ComponentOf<Panel>, public vh::AlphaTarget {
public:
    static constexpr std::string_view kTypeName = "Panel";
    float alpha = 1.0f;
    [[nodiscard]] float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

TEST(AnimatorClips, AnUnscaledClipKeysNodesAndCallsEventsOnTimeAtTimeScaleZero) {
    vh::World world;
    vh::AnimationStep::Install(world);
    // Scaled time stands still from here on, so whatever moves does so on unscaled time.
    world.SetTimeScale(0.0f);
    vh::Node& comic = world.CreateRoot("Comic");
    vh::Node& panel = comic.CreateChild("Panel");
    auto& fade = panel.AddComponent<Panel>();
    auto& finger = comic.AddComponent<Finger>();
    auto& animator = comic.AddComponent<vh::Animator>();
    animator.SetController(vh::AnimatorController::Load(Fixture("comic.animator.xml")));
    animator.SetUnscaled(true);

    world.Tick(1.0f / 60);
    EXPECT_FALSE(panel.ActiveSelf());
    // Together with the tick above this makes 90 frames, or 1.5 s. The clip lasts 2 s, which puts
    // the rising factor at 0.75 and the falling alpha at 0.25.
    for (int frame = 1; frame < 90; ++frame) {
        world.Tick(1.0f / 60);
    }
    // Exactly one call: the event must not repeat on the frames after its time has passed.
    ASSERT_EQ(finger.playedFrames.size(), 1u);
    EXPECT_NEAR(static_cast<double>(finger.playedFrames[0]), 60.0, 1.0);  // 1.00 s, give or take a frame
    EXPECT_EQ(finger.subtitles, (std::vector<int>{2}));
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_NEAR(finger._factor, 0.75f, 1e-4f);  // 90 frames: 1.5 s of 2
    EXPECT_NEAR(fade.alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(panel.LocalPosition().x, 3.0f, 1e-4f);

    animator.SetUnscaled(false);  // on scaled time, time scale 0 holds it
    world.Tick(1.0f);
    EXPECT_NEAR(finger._factor, 0.75f, 1e-4f);
}

TEST(AnimatorData, FaultsAreReportedWithFileAndLineAndTheRestLoads) {
    LogCapture log;
    const auto controller = vh::AnimatorController::ParseText(R"(<Animator default="A">
  <Parameter name="Go" type="Bool" colour="red"/>
  <State name="A">
    <Transition to="Nowhere"><If param="Go"/></Transition>
    <Transition to="B"><If param="Missing"/></Transition>
  </State>
  <State name="B" clip="NoClip"/>
</Animator>)",
                                                              "broken.xml");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->States().size(), 2u);
    // Both transitions of A are dropped, one for its missing target and one for its unknown
    // parameter, while the two states remain.
    EXPECT_TRUE(controller->States()[0].transitions.empty());
    const std::vector<std::string> expected = {"broken.xml:2: unknown key 'colour'", "broken.xml:4: transition to",
                                               "broken.xml:5: condition on an unknown parameter 'Missing'",
                                               "broken.xml:7: state 'B' plays an unknown clip"};
    ASSERT_EQ(log.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(log.lines[i].rfind(expected[i], 0), 0u) << log.lines[i];
    }
    // Text that is not well-formed XML gives no controller at all, unlike the faults above.
    EXPECT_EQ(vh::AnimatorController::ParseText("<Animator>", "cut.xml"), nullptr);
}

}  // namespace
