#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace vh::bench {

/// Seconds of a POSIX clock: CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID.
inline double ClockSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times drawn frames three ways: by the wall clock, by the CPU of the frame's own thread, and by the CPU of the
/// whole process. The software GL driver rasterises on threads of its own and finishes a frame beside the next
/// one's update, so over frames run back to back the process's CPU is what each frame really costs the machine.
class FrameMeter {
public:
    /// Runs one frame and answers its wall time in seconds.
    template <typename Frame>
    double Measure(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        const double thread = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double process = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        frame();
        _threadSeconds += ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - thread;
        _processSeconds += ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _walls.push_back(wall);
        return wall;
    }

    /// Counters per frame in milliseconds: the frame thread's CPU, the process's CPU, and the wall clock's
    /// minimum, median and maximum.
    void Report(benchmark::State& state) {
        if (_walls.empty()) {
            return;
        }
        const auto frames = static_cast<double>(_walls.size());
        std::sort(_walls.begin(), _walls.end());
        state.counters["frame_cpu_ms"] = _threadSeconds * 1000.0 / frames;
        state.counters["process_cpu_ms"] = _processSeconds * 1000.0 / frames;
        state.counters["wall_min_ms"] = _walls.front() * 1000.0;
        state.counters["wall_median_ms"] = _walls[_walls.size() / 2] * 1000.0;
        state.counters["wall_max_ms"] = _walls.back() * 1000.0;
    }

private:
    double _threadSeconds = 0;
    double _processSeconds = 0;
    std::vector<double> _walls;
};

}  // namespace vh::bench
