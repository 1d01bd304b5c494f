/*
 * Supplies frame lengths: a constant step when driven, otherwise the clamped time between two
 * NextDelta calls. RunDriven turns seconds into a number of ticks and runs them on a world.
 */
#include "engine/scene/frame_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace vh {

double FrameClock::NextDelta(double longest) {
    if (_driven) {
        return kFixedStep;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    // Zero means that no counter reading has been stored yet.
    if (_last == 0) {
        _last = now;
        return kFixedStep;  // The first frame has no previous one to measure from.
    }
    const double seconds = static_cast<double>(now - _last) / static_cast<double>(SDL_GetPerformanceFrequency());
    _last = now;
    return std::clamp(seconds, 0.0, longest);
}

uint64_t FrameClock::FramesIn(double seconds) {
    // Written as a negation so that NaN gives 0 frames too.
    if (!(seconds > 0.0)) {
        return 0;
    }
    return static_cast<uint64_t>(std::llround(seconds / kFixedStep));
}

uint64_t FrameClock::RunDriven(World& world, double seconds) {
    const uint64_t frames = FramesIn(seconds);
    uint64_t ran = 0;
    while (ran < frames && !world.QuitRequested()) {
        world.Tick(kFixedStep);
        ++ran;
    }
    return ran;
}

}  // namespace vh
