// Runs one program and reports its own peak memory. A process's peak counts the memory of the image it replaced at
// exec, so a program started straight from the large benchmark would report the benchmark's size whenever that is
// larger than its own. Started from this small program instead, it reports its own.
//
// usage: varnhold-peak-meter PROGRAM [ARGUMENTS...]
// The program gets this one's standard input and output. The peak, in KiB, is written as one decimal line to file
// descriptor 3 when it is open; this program exits with the program's exit status (128 + signal when it was killed).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: varnhold-peak-meter PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    constexpr int kReport = 3;
    const bool reporting = ::fcntl(kReport, F_GETFD) != -1;
    if (reporting) {
        ::fcntl(kReport, F_SETFD, FD_CLOEXEC);  // the measured program does not see it
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        ::execv(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
    }
    if (reporting) {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%ld\n", usage.ru_maxrss);
        [[maybe_unused]] const auto written = ::write(kReport, line, static_cast<size_t>(length));
        ::close(kReport);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
