// Start-up as a player sees it: from starting the program to the first lit pixels of its real X window, for the
// game and for the bare window, in turns within one run. Without a display the case starts an X server of its own
// (a virtual frame buffer, black until a window shows something) and stops it at the end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/launch/content_paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

fs::path ProgramFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

/// A started program with a pipe to its standard input (closing it asks the bare window to go).
struct Started {
    pid_t pid = -1;
    int input = -1;
};

Started Spawn(const std::vector<std::string>& program, const std::vector<std::string>& setVariables) {
    std::vector<char*> argv;
    for (const auto& argument : program) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = setVariables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const bool replaced = std::any_of(setVariables.begin(), setVariables.end(), [&](const std::string& set) {
            return entry.substr(0, entry.find('=') + 1) == set.substr(0, set.find('=') + 1);
        });
        if (!replaced) {
            variables.emplace_back(entry);
        }
    }
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    int toChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Started started;
    const int spawned = ::posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    if (spawned != 0) {
        ::close(toChild[1]);
        return {};
    }
    started.input = toChild[1];
    return started;
}

/// An X server of our own on a free display number, or the one already given in DISPLAY.
class XServer final {
public:
    XServer() {
        if (const char* given = std::getenv("DISPLAY"); given != nullptr && *given != '\0') {
            _name = given;
            return;
        }
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        // The server writes its display number to `ready` once it takes connections.
        const std::string fd = std::to_string(ready[1]);
        const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        std::vector<std::string> arguments{"/usr/bin/Xvfb", "-displayfd", fd,      "-screen", "0",
                                           screen,          "-br",        "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addclose(&actions, ready[0]);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        if (spawned != 0) {
            _pid = -1;
            ::close(ready[0]);
            return;
        }
        char number[32] = {};
        std::size_t got = 0;
        for (ssize_t n; got < sizeof number - 1 && (n = ::read(ready[0], number + got, sizeof number - 1 - got)) > 0;) {
            got += static_cast<std::size_t>(n);
            if (std::memchr(number, '\n', got) != nullptr) {
                break;
            }
        }
        ::close(ready[0]);
        if (got > 0) {
            _name = ":" + std::string(number, std::strcspn(number, "\n"));
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    /// The display's name (":1"), empty when there is none.
    [[nodiscard]] const std::string& Name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};

/// Reads a band across the middle of the screen: a window that shows anything lights pixels in it.
class ScreenWatch final {
public:
    explicit ScreenWatch(const std::string& display) : _display(XOpenDisplay(display.c_str())) {}
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;
    ~ScreenWatch() {
        if (_display != nullptr) {
            XCloseDisplay(_display);
        }
    }
    [[nodiscard]] bool Open() const { return _display != nullptr; }

    [[nodiscard]] bool Lit() const {
        const Window root = DefaultRootWindow(_display);
        XImage* band = XGetImage(_display, root, 0, kScreenHeight / 2 - 2, kScreenWidth, 4, AllPlanes, ZPixmap);
        if (band == nullptr) {
            return false;
        }
        bool lit = false;
        for (int y = 0; y < band->height && !lit; ++y) {
            for (int x = 0; x < band->width && !lit; ++x) {
                lit = (XGetPixel(band, x, y) & 0xffffff) != 0;
            }
        }
        XDestroyImage(band);
        return lit;
    }

    /// Waits until the screen is lit (or dark, with `lit` false); the seconds it took, or nothing after `limit`.
    [[nodiscard]] std::optional<double> WaitFor(bool lit, Clock::time_point since, double limit) const {
        for (;;) {
            if (Lit() == lit) {
                return std::chrono::duration<double>(Clock::now() - since).count();
            }
            if (std::chrono::duration<double>(Clock::now() - since).count() > limit) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    Display* _display;
};

/// Starts a program on the display, times its first lit pixels, then has it go and waits for the screen to be
/// dark again. Nothing when it never lit the screen.
std::optional<double> TimeToLitPixels(const ScreenWatch& watch, const std::string& display,
                                      const std::vector<std::string>& program) {
    const auto start = Clock::now();
    const Started started =
        Spawn(program, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    if (started.pid < 0) {
        return std::nullopt;
    }
    const std::optional<double> lit = watch.WaitFor(true, start, 20.0);
    // The bare window goes when its input closes; the game, as on any window system's request to end.
    ::close(started.input);
    ::kill(started.pid, SIGTERM);
    ::waitpid(started.pid, nullptr, 0);
    (void)watch.WaitFor(false, Clock::now(), 5.0);
    return lit;
}

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

/// A watch on the case's display, which must be there, readable and dark to begin with; otherwise the case is
/// skipped and there is none.
std::unique_ptr<const ScreenWatch> WatchOf(benchmark::State& state, const XServer& server) {
    if (server.Name().empty()) {
        state.SkipWithError("no X display, and no X server could be started");
        return nullptr;
    }
    auto watch = std::make_unique<const ScreenWatch>(server.Name());
    if (!watch->Open() || watch->Lit()) {
        state.SkipWithError("the X display cannot be read, or is not dark to begin with");
        return nullptr;
    }
    return watch;
}

/// The bare window holding one of the game's pictures until its input closes.
std::vector<std::string> HeldBareWindow() {
    const std::string picture = vh::ContentPaths::Locate(nullptr).atlas + "/kit@1x.png";
    return {(ProgramFolder() / "varnhold-bare-window").string(), picture, "--hold"};
}

/// What both cases run on: the X server, a watch on its screen (none when it cannot be used: the case is skipped),
/// and the bare window's command.
struct XStage {
    explicit XStage(benchmark::State& state) : watch(WatchOf(state, server)) {}
    XServer server;
    std::unique_ptr<const ScreenWatch> watch;
    std::vector<std::string> bare = HeldBareWindow();
};

/// The game's first lit pixels (its loading screen) against the bare window's, each game run between two of the
/// bare window's: min, median and maximum of each, and of the game's time over the mean of its two neighbours.
void StartupLitPixelsUnderX(benchmark::State& state) {
    const XStage stage(state);
    if (!stage.watch) {
        return;
    }
    const XServer& server = stage.server;
    const ScreenWatch& watch = *stage.watch;
    const std::vector<std::string>& bare = stage.bare;
    int run = 0;
    auto game = [&] {
        const fs::path folder = fs::temp_directory_path() /
                                ("varnhold-bench-lit-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        fs::remove_all(folder);
        fs::create_directories(folder);
        return std::vector<std::string>{(ProgramFolder() / "varnhold").string(), "--data-dir", folder.string(),
                                        "--size", "1280x720"};
    };
    // Not counted: both programs' files come from the cache after these.
    (void)TimeToLitPixels(watch, server.Name(), bare);
    (void)TimeToLitPixels(watch, server.Name(), game());
    std::vector<double> games;
    std::vector<double> bares;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto before = TimeToLitPixels(watch, server.Name(), bare);
        const auto measured = TimeToLitPixels(watch, server.Name(), game());
        const auto after = TimeToLitPixels(watch, server.Name(), bare);
        if (!before || !measured || !after) {
            state.SkipWithError("a program never lit its window");
            return;
        }
        state.SetIterationTime(*measured);
        games.push_back(*measured);
        bares.push_back(*before);
        bares.push_back(*after);
        ratios.push_back(*measured * 2.0 / (*before + *after));
    }
    for (int i = 0; i < run; ++i) {
        fs::remove_all(fs::temp_directory_path() /
                       ("varnhold-bench-lit-" + std::to_string(::getpid()) + "-" + std::to_string(i)));
    }
    const Spread game_ms = SpreadOf(games);
    const Spread bare_ms = SpreadOf(bares);
    const Spread x_bare = SpreadOf(ratios);
    state.counters["game_min_ms"] = game_ms.min * 1000.0;
    state.counters["game_median_ms"] = game_ms.median * 1000.0;
    state.counters["game_max_ms"] = game_ms.max * 1000.0;
    state.counters["bare_min_ms"] = bare_ms.min * 1000.0;
    state.counters["bare_median_ms"] = bare_ms.median * 1000.0;
    state.counters["bare_max_ms"] = bare_ms.max * 1000.0;
    state.counters["x_bare_min"] = x_bare.min;
    state.counters["x_bare_median"] = x_bare.median;
    state.counters["x_bare_max"] = x_bare.max;
}

/// The CPU seconds the live threads of a process have used so far, to the nanosecond (the scheduler's own count);
/// nothing once the process is gone.
std::optional<double> CpuSecondsOf(pid_t pid) {
    std::error_code error;
    fs::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) {
        return std::nullopt;
    }
    double seconds = 0;
    for (const auto& task : tasks) {
        if (FILE* file = std::fopen((task.path() / "schedstat").c_str(), "r")) {
            unsigned long long running = 0;
            if (std::fscanf(file, "%llu", &running) == 1) {
                seconds += static_cast<double>(running) * 1e-9;
            }
            std::fclose(file);
        }
    }
    return seconds;
}

/// Starts a program on the display, waits until its window is lit and has settled, and answers the share of one
/// core it then uses over `seconds` while nobody touches it (100: one core busy). Nothing when it never lit.
std::optional<double> IdleCpuPercent(const ScreenWatch& watch, const std::string& display,
                                     const std::vector<std::string>& program, double seconds) {
    const auto start = Clock::now();
    const Started started =
        Spawn(program, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    if (started.pid < 0) {
        return std::nullopt;
    }
    std::optional<double> percent;
    if (watch.WaitFor(true, start, 20.0)) {
        std::this_thread::sleep_for(std::chrono::seconds(2));  // past the start-up's own work
        const auto from = Clock::now();
        const std::optional<double> before = CpuSecondsOf(started.pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const std::optional<double> after = CpuSecondsOf(started.pid);
        const double wall = std::chrono::duration<double>(Clock::now() - from).count();
        if (before && after) {
            percent = (*after - *before) * 100.0 / wall;
        }
    }
    ::close(started.input);
    ::kill(started.pid, SIGTERM);
    ::waitpid(started.pid, nullptr, 0);
    (void)watch.WaitFor(false, Clock::now(), 5.0);
    return percent;
}

/// A still screen's cost beside the bare window's: the game left on its loading screen (a new school waits there
/// without the tutorial) and the bare window holding its picture, each left alone for a few seconds in turns
/// within one run; the CPU each process uses, as a share of one core, and the game's over the bare window's.
void StillScreenCpuUnderX(benchmark::State& state) {
    constexpr double kSeconds = 3.0;
    const XStage stage(state);
    if (!stage.watch) {
        return;
    }
    const XServer& server = stage.server;
    const ScreenWatch& watch = *stage.watch;
    const std::vector<std::string>& bare = stage.bare;
    const fs::path folder = fs::temp_directory_path() / ("varnhold-bench-idle-" + std::to_string(::getpid()));
    const std::vector<std::string> game{(ProgramFolder() / "varnhold").string(), "--data-dir", folder.string(),
                                        "--size", "1280x720"};
    std::vector<double> games;
    std::vector<double> bares;
    std::vector<double> ratios;
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto gameCpu = IdleCpuPercent(watch, server.Name(), game, kSeconds);
        const auto bareCpu = IdleCpuPercent(watch, server.Name(), bare, kSeconds);
        if (!gameCpu || !bareCpu) {
            state.SkipWithError("a program never lit its window");
            break;
        }
        state.SetIterationTime(kSeconds);
        games.push_back(*gameCpu);
        bares.push_back(*bareCpu);
        ratios.push_back(*bareCpu > 0.0 ? *gameCpu / *bareCpu : 0.0);
    }
    fs::remove_all(folder);
    if (games.empty()) {
        return;
    }
    const Spread game_pct = SpreadOf(games);
    const Spread bare_pct = SpreadOf(bares);
    const Spread x_bare = SpreadOf(ratios);
    state.counters["game_cpu_pct_min"] = game_pct.min;
    state.counters["game_cpu_pct_median"] = game_pct.median;
    state.counters["game_cpu_pct_max"] = game_pct.max;
    state.counters["bare_cpu_pct_min"] = bare_pct.min;
    state.counters["bare_cpu_pct_median"] = bare_pct.median;
    state.counters["bare_cpu_pct_max"] = bare_pct.max;
    state.counters["x_bare_min"] = x_bare.min;
    state.counters["x_bare_median"] = x_bare.median;
    state.counters["x_bare_max"] = x_bare.max;
}

}  // namespace

BENCHMARK(StartupLitPixelsUnderX)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(StillScreenCpuUnderX)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);
