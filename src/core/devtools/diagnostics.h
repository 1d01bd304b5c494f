#pragma once

#include <chrono>
#include <optional>

namespace vh {

/// The time a stopwatch has run, and since when it runs if it does.
struct StopwatchState {
    std::chrono::nanoseconds elapsed{0};
    std::optional<std::chrono::steady_clock::time_point> runningSince;
};

/// A developer stopwatch for timing a stretch of code by hand. Nothing in the game calls it.
class Diagnostics final {
public:
    Diagnostics() = delete;

    /// Starts the stopwatch, or resumes it where it stopped.
    static void StartStopwatch();
    /// Stops the stopwatch and gives the time it has run in all.
    static std::chrono::nanoseconds StopStopwatch();

private:
    static StopwatchState& TheStopwatch();

    static inline std::optional<StopwatchState> _stopwatch;  // created at first use
};

}  // namespace vh
