/*
 * Checks tweens, eases and hooks by moving time by hand and looking at what the setters wrote. A
 * test makes tweens on an owner, advances a clock in known steps, and compares captured locals
 * with values worked out from the ease and the elapsed time. The Default and Manual clocks are
 * reached through static calls, so the fixture resets them around its tests. Advance takes a
 * scaled and an unscaled step; most tests have no time scale and pass one number for both.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_clock.h"
#include "engine/tween/tween_hooks.h"

namespace {

using vh::Ease;
using vh::Tween;
using vh::TweenClock;

// Makes EndLifetime callable from a test, so an owner can end while the object itself still
// exists.
class Owner final : public vh::Owned {
public:
    void End() { EndLifetime(); }
};

class Tweens : public ::testing::Test {
protected:
    void SetUp() override { TweenClock::ResetAll(); }
    // The test body's locals are gone by now though setters captured them by reference, so nothing
    // may advance a clock before this reset.
    void TearDown() override { TweenClock::ResetAll(); }
    // Moves only the Default clock, in whole steps: Run(0.5f) makes two of 0.25. A time that is no
    // multiple of the step runs over, and the 1e-6 keeps rounding in the sum from adding a step.
    static void Run(float seconds, float step = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) {
            TweenClock::Default().Advance(step, step);
        }
    }
    Owner owner;
};

TEST(Eases, StandardValuesByNameAndCurve) {
    struct Row {
        const char* name;
        float expected[3];
        float tolerance;
    };
    // Different spellings of the names must all parse. In-cubic at 0.25 is 0.25^3 = 0.015625,
    // out-cubic 1 - 0.75^3 = 0.578125, and in-expo at 0.5 is 2^-5 = 0.03125.
    const Row rows[] = {
        {"in-cubic", {0.015625f, 0.125f, 0.421875f}, 1e-7f},
        {"OutCubic", {0.578125f, 0.875f, 0.984375f}, 1e-7f},
        {"in_expo", {0.0055243f, 0.03125f, 0.1767767f}, 1e-7f},
        {"linear", {0.25f, 0.5f, 0.75f}, 0.0f},
    };
    const float times[] = {0.25f, 0.5f, 0.75f};
    for (const Row& row : rows) {
        const auto ease = vh::ParseEase(row.name);
        ASSERT_TRUE(ease) << row.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(vh::Evaluate(*ease, times[i]), row.expected[i], row.tolerance) << row.name << " " << times[i];
        }
    }
    const vh::Curve curve = vh::Curve::EaseInOut();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.84375f);
    EXPECT_EQ(vh::kDefaultEase, Ease::OutQuad);
    EXPECT_FALSE(vh::ParseEase("wobbly"));

    for (Ease ease : vh::EnumValues<Ease>()) {
        EXPECT_NEAR(vh::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << vh::EnumName(ease);
        EXPECT_NEAR(vh::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << vh::EnumName(ease);
    }
}

TEST(Curves, ParseKeysAndReportBadText) {
    // A key is time, value and two tangents, the outgoing one last. The tangents may be left out
    // together, as in the third key, but one alone is refused below.
    const auto curve = vh::Curve::Parse("0 0 0 2; 0.5 1 0 0; 1 0");
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(2.0f), 0.0f);  // flat past the last key
    EXPECT_GT(curve->Evaluate(0.1f), 0.1f);        // the steep start tangent shows
    std::string error;
    EXPECT_FALSE(vh::Curve::Parse("0 0 1", &error));
    EXPECT_NE(error.find("0 0 1"), std::string::npos);
}

TEST_F(Tweens, AtTimeScaleZeroAManualTweenStandsStillWhileAnIndependentOneFinishes) {
    vh::World world;
    // From here world.Tick moves the Default clock: nothing below advances it by hand, yet
    // onDefault must reach 1.
    TweenClock::Install(world);
    world.SetTimeScale(0.0f);
    float scaled = 0.0f;
    float independent = 0.0f;
    float onDefault = 0.0f;
    Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetClock(TweenClock::Manual());
    Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { independent = v; })
        .SetClock(TweenClock::Manual())
        .SetIndependent();
    // SetIndependent makes a tween count the unscaled step, the second argument of Advance; the
    // scaled one is 0 here.
    Tween unscaledDefault = Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { onDefault = v; }).SetIndependent();
    for (int frame = 0; frame < 60; ++frame) {
        world.Tick(1.0f / 60);
        TweenClock::Manual().Advance(world.Time().dt, world.Time().unscaledDt);  // as the application does
    }
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(independent, 1.0f);
    EXPECT_FLOAT_EQ(onDefault, 1.0f);
    EXPECT_TRUE(unscaledDefault.IsComplete());
}

TEST_F(Tweens, KillNeverCallsBackAndCompleteCallsBackOnceWithTheEndValue) {
    int killedCalls = 0;
    int completedCalls = 0;
    float value = -1.0f;
    Tween killed = Tween::Float(owner, 0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { ++killedCalls; });
    Tween completed =
        Tween::Float(owner, 0.0f, 8.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completedCalls; });
    Run(0.5f);
    killed.Kill();
    completed.Complete();
    EXPECT_FLOAT_EQ(value, 8.0f);
    completed.Complete();
    Run(2.0f);
    EXPECT_EQ(killedCalls, 0);
    EXPECT_EQ(completedCalls, 1);
    EXPECT_FALSE(killed.IsActive());
    // Both tweens are inactive by now; IsComplete is what tells a killed one from a finished one.
    EXPECT_FALSE(killed.IsComplete());
    EXPECT_TRUE(completed.IsComplete());
}

TEST_F(Tweens, SpeedBasedMoveTakesDistanceOverSpeed) {
    glm::vec3 position{1.0f, 0.0f, 0.0f};
    // With SetSpeedBased the last argument is units per second: from the getter's 1 to 15 is 14
    // units, which at 2 a second takes 7 s. After 6.75 s the move has made 13.5 of them.
    Tween move =
        Tween::Vec3(
            owner, [&] { return position; }, [&](glm::vec3 p) { position = p; }, glm::vec3(15.0f, 0.0f, 0.0f), 2.0f)
            .SetSpeedBased()
            .SetEase(Ease::Linear);
    Run(6.75f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_NEAR(position.x, 1.0f + 13.5f, 1e-4f);
    EXPECT_FLOAT_EQ(move.TotalSeconds(), 7.0f);
    Run(0.25f);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FLOAT_EQ(position.x, 15.0f);
}

TEST_F(Tweens, WhatIsDueNextIsTheFirstEndOfADelayOrOfATween) {
    EXPECT_FALSE(TweenClock::SecondsUntilDue());
    Tween slow = Tween::Float(owner, 0.0f, 1.0f, 2.0f, [](float) {});
    Tween waiting = Tween::Float(owner, 0.0f, 1.0f, 1.0f, [](float) {}).SetDelay(1.5f);
    // The answer covers both clocks, so this one counts too although it sits on Manual. Its two
    // loops of 0.4 s end at 0.8 s.
    Tween twice = Tween::Float(owner, 0.0f, 1.0f, 0.4f, [](float) {}).SetLoops(2).SetClock(TweenClock::Manual());
    Tween pulse = Tween::Float(owner, 0.0f, 1.0f, 0.3f, [](float) {}).SetLoops(-1, vh::LoopType::Yoyo);
    EXPECT_EQ(TweenClock::SecondsUntilDue(), 0.0) << "one yet to begin begins at once";
    Run(0.5f);
    TweenClock::Manual().Advance(0.5f, 0.5f);
    // The slow one has 1.5 s to go, the waiting one 1 s of its delay, the one of two loops 0.3 s of its second;
    // the endless pulse never ends.
    EXPECT_NEAR(TweenClock::SecondsUntilDue().value_or(-1.0), 0.3, 1e-5);
    // A paused tween is not waited for, which leaves the 1.5 - 0.5 = 1 s of delay. The -1 in
    // value_or makes an empty answer fail the check.
    twice.Pause();
    EXPECT_NEAR(TweenClock::SecondsUntilDue().value_or(-1.0), 1.0, 1e-5);
    waiting.Kill();
    EXPECT_NEAR(TweenClock::SecondsUntilDue().value_or(-1.0), 1.5, 1e-5);
    slow.Kill();
    EXPECT_FALSE(TweenClock::SecondsUntilDue()) << "an endless loop alone";
}

TEST_F(Tweens, DelayMayChangeWhileWaitingAndTheStartIsReadWhenItEnds) {
    float value = 5.0f;
    Tween tween = Tween::Float(
                      owner, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetDelay(1.0f);
    Run(0.5f);
    // The new delay counts from the tween's beginning, not from this call, so it ends at 2 s and
    // the 1.5 s reached next is still waiting.
    tween.SetDelay(2.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsPlaying());
    value = 6.0f;  // moved by someone else before the tween starts
    Run(1.0f);     // 0.5 s past the new delay
    // Half of the way from 6 to 10. A start read when the tween was made would give 7.5.
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(Tweens, YoyoLoopsComeBackAndCompleteOnce) {
    float value = 0.0f;
    int completions = 0;
    Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, vh::LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    Run(1.25f);
    // This is 0.25 s into the second loop, which runs backwards: 1 - 0.25.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, SequenceRunsItemsInTimeAndCallsBackOnce) {
    std::vector<std::string> log;
    float a = 0.0f;
    float b = 0.0f;
    Tween sequence = Tween::Sequence(owner);
    sequence.Append(
        Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { a = v; }).OnComplete([&] { log.push_back("a done"); }));
    sequence.AppendCallback([&] { log.push_back("call"); });
    sequence.Append(Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float v) { b = v; }).SetEase(Ease::Linear));
    // Join starts together with the item appended last, so this runs beside b from 1 s to 1.5 s.
    sequence.Join(Tween::Delay(owner, 0.5f, [&] { log.push_back("joined"); }));
    sequence.OnComplete([&] { log.push_back("sequence done"); });
    EXPECT_EQ(TweenClock::Default().ActiveCount(), 1u);  // the items run inside the sequence only

    Run(0.5f);
    // The default OutQuad gives 1 - 0.5^2 = 0.75 here, while linear would give just 0.5 and fail.
    EXPECT_GT(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Run(1.0f);
    // The order is that of time: a ends and the callback runs at 1 s, the joined delay ends at 1.5
    // s, b and the sequence at 2 s.
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "call", "joined", "sequence done"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(Tweens, TweensLapseWithTheirOwnerAndAllOfATargetAnswerTogether) {
    Owner other;
    int calls = 0;
    int setterCalls = 0;
    Tween lapsing = Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float) { ++setterCalls; }).OnComplete([&] { ++calls; });
    Run(0.25f);
    owner.End();
    const int before = setterCalls;
    Run(2.0f);
    EXPECT_EQ(setterCalls, before);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(lapsing.IsActive());

    float x = 0.0f;
    float y = 0.0f;
    Tween::Float(other, 0.0f, 3.0f, 1.0f, [&](float v) { x = v; });
    Tween::Float(other, 0.0f, 4.0f, 1.0f, [&](float v) { y = v; }).SetClock(TweenClock::Manual());
    EXPECT_EQ(Tween::AllOf(other).size(), 2u);
    // The true asks for completion: the setters get their end values at once, on both clocks, with
    // no time passing.
    Tween::KillAll(other, true);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);
    EXPECT_TRUE(Tween::AllOf(other).empty());
}

TEST_F(Tweens, PauseAndToggleHoldTheValue) {
    int shown = 0;
    Tween count = Tween::Int(owner, 0, 100, 1.0f, [&](int v) { shown = v; }).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(shown, 25);
    count.Pause();
    EXPECT_TRUE(count.IsActive());
    EXPECT_FALSE(count.IsPlaying());
    // Paused time is not made up: 0.25 s before and 0.5 s after give 75, where counting the pause
    // would reach 100.
    Run(0.5f);
    EXPECT_EQ(shown, 25);
    count.TogglePause();
    Run(0.5f);
    EXPECT_EQ(shown, 75);
}

TEST_F(Tweens, NodeRotationsTakeTheShortWayOrTheAskedWay) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Door");
    node.SetLocalEulerAngles({0.0f, 0.0f, 170.0f});
    // The short way goes from 170 up to 190, the same turn as -170.
    vh::NodeTweens::RotateTo(node, glm::vec3(0.0f, 0.0f, -170.0f), 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Half-way the short way round is 180 degrees, not 0.
    EXPECT_NEAR(std::abs(glm::dot(node.LocalRotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)))),
                1.0f, 1e-5f);
    Run(0.5f);

    vh::Node& hinge = world.CreateRoot("Hinge");
    hinge.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The full 270 degrees must be turned. The short way would be 90 back, and a third of that
    // only 30.
    vh::NodeTweens::RotateLocalBy(hinge, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // One step of a third, because steps of 0.25 would stop at 0.5.
    Run(1.0f / 3.0f, 1.0f / 3.0f);
    // A third of the way: 90 degrees about the node's own y axis, which the parentless x turn has laid along -z.
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same turn, so the sign of the dot is dropped.
    EXPECT_NEAR(std::abs(glm::dot(hinge.LocalRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(Tweens, ShakeAndPunchStayWithinStrengthAndEndWhereTheyBegan) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Camera");
    node.SetLocalPosition({2.0f, 3.0f, 0.0f});
    std::vector<glm::vec3> first;
    for (int run = 0; run < 2; ++run) {
        // The argument is the seed. Giving it afresh and putting the node back makes both runs
        // start alike.
        TweenClock::ResetAll(7);
        node.SetLocalPosition({2.0f, 3.0f, 0.0f});
        vh::NodeTweens::ShakePosition(node, 0.8f, 10.0f, 50.0f, 50.0f, true);
        std::vector<glm::vec3> path;
        float largest = 0.0f;
        // 48 frames of 1/60 s fill the 0.8 s, so the position left afterwards is the one the shake
        // ends on.
        for (int frame = 0; frame < 48; ++frame) {
            TweenClock::Default().Advance(1.0f / 60, 1.0f / 60);
            path.push_back(node.LocalPosition());
            largest = std::max(largest, glm::length(glm::vec2(node.LocalPosition()) - glm::vec2(2.0f, 3.0f)));
        }
        EXPECT_GT(largest, 3.0f);
        EXPECT_LE(largest, 10.0f + 1e-4f);
        EXPECT_NEAR(glm::length(node.LocalPosition() - glm::vec3(2.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
        if (run == 0) {
            first = path;
        } else {
            EXPECT_EQ(path, first);  // the same seed shakes the same way
        }
    }
    vh::NodeTweens::PunchScale(node, glm::vec3(0.5f), 0.4f, 6, 0.5f);
    float largest = 0.0f;
    for (int frame = 0; frame < 24; ++frame) {
        TweenClock::Default().Advance(1.0f / 60, 1.0f / 60);
        largest = std::max(largest, node.LocalScale().x - 1.0f);
    }
    EXPECT_GT(largest, 0.2f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

/// Stands in for a label and an image: the hooks need only the getter and setter names.
class TypedLabel final : public vh::Owned {
public:
    [[nodiscard]] int MaxVisibleCharacters() const { return visible; }
    void SetMaxVisibleCharacters(int count) { visible = count; }
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    int visible = 0;
    float alpha = 1.0f;
};

TEST_F(Tweens, HooksTypeTextOutAndFadeWhatOthersOwn) {
    TypedLabel label;
    vh::VisibleCharactersTo(label, 12, 1.2f).SetEase(Ease::Linear).SetIndependent();
    vh::FadeTo(label, 0.0f, 1.0f).SetEase(Ease::InCubic);
    Run(0.5f);
    // 12 characters in 1.2 s make 5 after half a second; the cubic fade has gone 0.5^3 = 0.125 of
    // its way.
    EXPECT_EQ(label.visible, 5);
    EXPECT_FLOAT_EQ(label.alpha, 1.0f - 0.125f);
    Run(1.0f);
    EXPECT_EQ(label.visible, 12);
    EXPECT_FLOAT_EQ(label.alpha, 0.0f);
}

}  // namespace
