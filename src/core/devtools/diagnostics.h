#pragma once

#include <chrono>

namespace vh {

/// A developer stopwatch for timing a stretch of code by hand. Nothing in the game calls it.
class Diagnostics final {
public:
    Diagnostics() = delete;

    /// Starts the stopwatch, or resumes it where it stopped.
    static void StartStopwatch();
    /// Stops the stopwatch and gives the time it has run in all.
    static std::chrono::nanoseconds StopStopwatch();
};

}  // namespace vh
