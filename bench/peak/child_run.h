#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "peak/peak_meter.h"

extern char** environ;

namespace vh::bench {

/// How one started program went: the wall time until the first line of its standard output (each program writes
/// one once its first picture is finished), until it ended, its exit status and its own peak memory.
struct ChildRun {
    double firstLineSeconds = 0;
    double exitSeconds = 0;
    double peakMiB = 0;
    int status = -1;
};

/// Starts a program offscreen and silent, gives it `input` on its standard input and waits for it. It is started
/// through the small peak meter: a process started straight from this large one would count this one's memory in
/// its peak. The start is a spawn, not a fork, so no copy of this large process is made first.
inline ChildRun RunChild(const std::vector<std::string>& program, const std::string& input) {
    const std::vector<std::string> arguments = ThroughPeakMeter(program);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*variable, "SDL_AUDIODRIVER=", 16) != 0) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    PeakReport peak;
    // Closed on exec: the child keeps only the copies it moves to 0, 1 and the report descriptor.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    peak.HandToChild(actions);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    peak.CloseWriteEnd();
    if (spawned != 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return {};
    }
    // The input is a line or two, well inside a pipe's buffer, so writing it all at once cannot block.
    [[maybe_unused]] const auto written = ::write(toChild[1], input.data(), input.size());
    ::close(toChild[1]);
    ChildRun run;
    char buffer[4096];
    bool sawLine = false;
    for (ssize_t got; (got = ::read(fromChild[0], buffer, sizeof buffer)) > 0;) {
        if (!sawLine && std::find(buffer, buffer + got, '\n') != buffer + got) {
            sawLine = true;
            run.firstLineSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    ::close(fromChild[0]);
    ::waitpid(pid, &run.status, 0);
    run.exitSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!sawLine) {
        run.firstLineSeconds = run.exitSeconds;
    }
    run.peakMiB = peak.ReadMiB();
    return run;
}

/// The yardstick: a bare SDL window that shows one picture and closes.
inline ChildRun RunBareWindow(const std::string& picture) {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return RunChild({(folder / "varnhold-bare-window").string(), picture}, "");
}

/// Runs a start-up case between two runs of the bare window, so that both programs meet the machine in the same
/// state and neither always goes first, and counts its time, the bare window's (the mean of its two runs) and
/// their ratios.
template <typename Run>
void RunBesideBareWindow(benchmark::State& state, const std::string& picture, Run run) {
    const ChildRun before = RunBareWindow(picture);
    const ChildRun measured = run();
    const ChildRun after = RunBareWindow(picture);
    const double bareSeconds = (before.firstLineSeconds + after.firstLineSeconds) / 2.0;
    const double barePeak = std::max(before.peakMiB, after.peakMiB);
    state.SetIterationTime(measured.firstLineSeconds);
    state.counters["exit_ms"] = measured.exitSeconds * 1000.0;
    state.counters["peak_MiB"] = measured.peakMiB;
    state.counters["bare_ms"] = bareSeconds * 1000.0;
    state.counters["bare_peak_MiB"] = barePeak;
    state.counters["x_bare"] = bareSeconds > 0 ? measured.firstLineSeconds / bareSeconds : 0.0;
    state.counters["peak_over_bare_MiB"] = measured.peakMiB - barePeak;
}

}  // namespace vh::bench
