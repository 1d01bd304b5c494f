#pragma once

#include <chrono>
#include <optional>

namespace vh {

/// A developer stopwatch for timing a stretch of code by hand. Nothing in the game calls it.
class Diagnostics final {
public:
    Diagnostics() = delete;

    /// Starts the stopwatch, or resumes it where it stopped.
    static void StartStopwatch();
    /// Stops the stopwatch and gives the time it has run in all.
    static std::chrono::nanoseconds StopStopwatch();

private:
    struct Stopwatch {
        std::chrono::nanoseconds elapsed{0};
        std::optional<std::chrono::steady_clock::time_point> runningSince;
    };
    static Stopwatch& TheStopwatch();

    static inline std::optional<Stopwatch> _stopwatch;  // created at first use
};

}  // namespace vh
