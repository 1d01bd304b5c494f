#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "peak/peak_meter.h"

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
/// its peak.
inline ChildRun RunChild(const std::vector<std::string>& program, const std::string& input) {
    const std::vector<std::string> arguments = ThroughPeakMeter(program);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int toChild[2];
    int fromChild[2];
    PeakReport peak;
    // Closed on exec: the child keeps only the copies it moves to 0 and 1.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        return {};
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        peak.HandToChild();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    peak.CloseWriteEnd();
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

}  // namespace vh::bench
