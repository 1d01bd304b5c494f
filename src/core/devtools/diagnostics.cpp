/*
 * Times code with one shared stopwatch whose runs add up.
 */
#include "core/devtools/diagnostics.h"

namespace vh {

StopwatchState& Diagnostics::TheStopwatch() {
    if (!_stopwatch) {
        _stopwatch.emplace();
    }
    return *_stopwatch;
}

void Diagnostics::StartStopwatch() {
    StopwatchState& stopwatch = TheStopwatch();
    // Starting while it already runs keeps the first start time.
    if (!stopwatch.runningSince) {
        stopwatch.runningSince = std::chrono::steady_clock::now();
    }
}

// Runs of 2 and 3 seconds give 5; stopping again adds nothing.
std::chrono::nanoseconds Diagnostics::StopStopwatch() {
    StopwatchState& stopwatch = TheStopwatch();
    if (stopwatch.runningSince) {
        stopwatch.elapsed += std::chrono::steady_clock::now() - *stopwatch.runningSince;
        stopwatch.runningSince.reset();
    }
    return stopwatch.elapsed;
}

}  // namespace vh
