#pragma once
// Starting a program through varnhold-peak-meter, so that its peak memory is its own: a process started straight
// from the benchmark counts the benchmark's resident memory at the fork in its peak.

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vh::bench {

/// The descriptor on which the meter writes the peak.
inline constexpr int kPeakReportFd = 3;

/// The meter's command line for a program's: the meter beside this program, then the program and its arguments.
inline std::vector<std::string> ThroughPeakMeter(const std::vector<std::string>& program) {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::vector<std::string> line{(folder / "varnhold-peak-meter").string()};
    line.insert(line.end(), program.begin(), program.end());
    return line;
}

/// A pipe for the meter's report; both ends close on exec, so only the copy a child moves to kPeakReportFd stays.
struct PeakReport {
    int fds[2] = {-1, -1};

    PeakReport() {
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            fds[0] = fds[1] = -1;
        }
    }
    PeakReport(const PeakReport&) = delete;
    PeakReport& operator=(const PeakReport&) = delete;
    ~PeakReport() {
        for (int& fd : fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    /// Moves the write end to kPeakReportFd in the child to be spawned (a duplicate onto itself keeps it open
    /// across the exec).
    void HandToChild(posix_spawn_file_actions_t& actions) const {
        if (fds[1] >= 0) {
            ::posix_spawn_file_actions_adddup2(&actions, fds[1], kPeakReportFd);
        }
    }
    /// In the parent once the child is spawned, so the report ends when the meter exits.
    void CloseWriteEnd() {
        if (fds[1] >= 0) {
            ::close(fds[1]);
            fds[1] = -1;
        }
    }
    /// The peak in MiB, once the meter has exited; 0 when it reported nothing.
    [[nodiscard]] double ReadMiB() {
        CloseWriteEnd();
        std::string text;
        char buffer[64];
        for (ssize_t got; fds[0] >= 0 && (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return std::strtod(text.c_str(), nullptr) / 1024.0;
    }
};

}  // namespace vh::bench
