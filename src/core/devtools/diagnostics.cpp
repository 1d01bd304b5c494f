#include "core/devtools/diagnostics.h"

#include <optional>

namespace vh {
namespace {

struct Stopwatch {
    std::chrono::nanoseconds elapsed{0};
    std::optional<std::chrono::steady_clock::time_point> runningSince;
};

Stopwatch& TheStopwatch() {
    static Stopwatch stopwatch;  // created at first use
    return stopwatch;
}

}  // namespace

void Diagnostics::StartStopwatch() {
    Stopwatch& stopwatch = TheStopwatch();
    if (!stopwatch.runningSince) {
        stopwatch.runningSince = std::chrono::steady_clock::now();
    }
}

std::chrono::nanoseconds Diagnostics::StopStopwatch() {
    Stopwatch& stopwatch = TheStopwatch();
    if (stopwatch.runningSince) {
        stopwatch.elapsed += std::chrono::steady_clock::now() - *stopwatch.runningSince;
        stopwatch.runningSince.reset();
    }
    return stopwatch.elapsed;
}

}  // namespace vh
