#include <gtest/gtest.h>

#include <optional>

#include "engine/app/frame_pace.h"

namespace vh {
namespace {

TEST(FramePace, OnlyARunOfUnchangedFramesRestsAndOneChangedFrameEndsTheRest) {
    FramePace pace;
    for (int i = 1; i < FramePace::kStillFramesBeforeRest; ++i) {
        pace.Frame(true);
    }
    EXPECT_FALSE(pace.Resting());
    pace.Frame(false);  // a change just before the rest starts the count again
    for (int i = 1; i < FramePace::kStillFramesBeforeRest; ++i) {
        pace.Frame(true);
    }
    EXPECT_FALSE(pace.Resting());
    pace.Frame(true);
    EXPECT_TRUE(pace.Resting());
    pace.Frame(false);
    EXPECT_FALSE(pace.Resting());
}

TEST(FramePace, ARestLastsUntilTheFirstThingDueAndNeverPastTheNextWallSecond) {
    std::optional<double> timer;
    std::optional<double> tween;
    FramePace pace;
    pace.AddSource([&] { return timer; });
    pace.AddSource([&] { return tween; });

    const struct {
        std::optional<double> timer;
        std::optional<double> tween;
        double longest;
        double rest;
    } cases[] = {
        {std::nullopt, std::nullopt, 0.6, 0.6},                      // nothing due: the clock's next second
        {0.25, std::nullopt, 0.6, 0.25},                             // a timer ends first
        {0.25, 0.1, 0.6, 0.1},                                       // the earliest of two
        {2.0, std::nullopt, 0.6, 0.6},                               // a timer past the next second waits for it
        {0.0, std::nullopt, 0.6, FramePace::kShortestRestSeconds},   // due now: one frame, not a busy loop
        {-3.0, std::nullopt, 0.6, FramePace::kShortestRestSeconds},  // overdue: the same
    };
    for (const auto& c : cases) {
        timer = c.timer;
        tween = c.tween;
        EXPECT_DOUBLE_EQ(pace.RestSeconds(c.longest), c.rest)
            << "timer " << c.timer.value_or(-1) << ", tween " << c.tween.value_or(-1);
    }
}

}  // namespace
}  // namespace vh
