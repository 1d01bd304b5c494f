#pragma once

#include <cstdint>

namespace vh {

class World;

/// Where each frame's real seconds come from: the wall clock when the game plays, a fixed 1/60 s step when a test
/// drives it, so that the same input gives the same frames.
class FrameClock final {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    /// The longest frame the real clock reports: after a stall (a debugger, a suspended laptop) the game steps on
    /// instead of jumping.
    static constexpr double kLongestFrame = 0.25;

    static FrameClock Driven() { return FrameClock(true); }
    static FrameClock Real() { return FrameClock(false); }

    [[nodiscard]] bool IsDriven() const { return _driven; }

    /// The seconds of the frame about to run, at most `longest` (a loop that chose to wait longer between two
    /// frames allows for its wait).
    double NextDelta(double longest = kLongestFrame);

    /// The number of fixed steps in a span of driven time, rounded to the nearest ("step 1" is 60 frames).
    [[nodiscard]] static uint64_t FramesIn(double seconds);

    /// Runs the frames of `seconds` of driven time on the world, stopping early once a quit was delivered.
    static uint64_t RunDriven(World& world, double seconds);

private:
    explicit FrameClock(bool driven) : _driven(driven) {}

    bool _driven;
    uint64_t _last = 0;
};

}  // namespace vh
