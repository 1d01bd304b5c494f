/*
 * Checks that an injected clock adds the frame's real time and any skipped absence to its start,
 * and refuses malformed times.
 */
#include <gtest/gtest.h>

#include "engine/platform/wall_clock.h"
#include "engine/scene/frame_time.h"

namespace {

TEST(WallClock, AnInjectedClockAdvancesWithTheFramesAndAnAbsence) {
    auto clock = vh::WallClock::Injected("2027-01-31T12:00:00");
    ASSERT_TRUE(clock);
    vh::FrameTime time;
    EXPECT_EQ(vh::WallClock::Format(clock->Now(time)), "2027-01-31T12:00:00");
    time.realTime = 59.99;
    // Fractions of a second are cut, not rounded: 59.99 shows as 59.
    EXPECT_EQ(vh::WallClock::Format(clock->Now(time)), "2027-01-31T12:00:59");
    clock->Skip(12 * 3600.0);  // away for half a day
    // 12:00:59 plus twelve hours crosses both midnight and the end of January.
    EXPECT_EQ(vh::WallClock::Format(clock->Now(time)), "2027-02-01T00:00:59");

    for (const char* bad :
         {"2027-02-30T00:00:00", "2027-01-31 12:00:00", "2027-01-31T24:00:00", "2027-01-31T12:00:00Z", ""}) {
        EXPECT_FALSE(vh::WallClock::Injected(bad)) << bad;
    }
    EXPECT_EQ(vh::WallClock::Format(vh::WallClock::Injected("2028-02-29T23:59:59")->Now({})), "2028-02-29T23:59:59");
}

}  // namespace
