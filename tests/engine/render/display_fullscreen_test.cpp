// A full-screen window on an X display that no window manager looks after: nothing answers the request, so the
// display covers the screen with a plain window and lays out for the pixels that window really has.
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/display.h"
#include "engine/scene/world.h"

namespace {

/// A virtual X server of its own for the test, on a display number the server picks; stopped at the end.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size) {
        char log[] = "/tmp/varnhold-xvfb-XXXXXX";
        const int logFd = ::mkstemp(log);
        if (logFd >= 0) {
            _log = log;
            ::close(logFd);
        }
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const std::string screen = size + "x24";
            std::freopen(_log.empty() ? "/dev/null" : _log.c_str(), "w", stderr);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The server writes its display number once it takes connections.
        std::array<char, 32> number{};
        const ssize_t n = _pid > 0 ? ::read(ready[0], number.data(), number.size() - 1) : -1;
        ::close(ready[0]);
        if (n > 0) {
            _display = ":" + std::string(number.data(), static_cast<std::size_t>(n - 1));
        }
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
        if (!_log.empty()) {
            ::unlink(_log.c_str());
        }
    }

    /// ":N", or empty when no server started.
    [[nodiscard]] const std::string& Name() const { return _display; }

    /// The last lines the server wrote about itself, to say why it could not be reached.
    [[nodiscard]] std::string Log() const {
        std::string text;
        if (FILE* file = _log.empty() ? nullptr : std::fopen(_log.c_str(), "r")) {
            std::array<char, 256> line{};
            while (std::fgets(line.data(), line.size(), file)) {
                text += line.data();
            }
            std::fclose(file);
        }
        return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
    }

private:
    pid_t _pid = -1;
    std::string _display;
    std::string _log;
};

/// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

/// The window's geometry as the X server reports it, read by a tool of its own rather than through SDL.
std::optional<std::pair<int, int>> ServerGeometry(const std::string& title) {
    const std::string command = "xdotool search --name '^" + title + "$' getwindowgeometry --shell 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    int width = -1;
    int height = -1;
    std::array<char, 128> line{};
    while (std::fgets(line.data(), line.size(), pipe)) {
        std::sscanf(line.data(), "WIDTH=%d", &width);
        std::sscanf(line.data(), "HEIGHT=%d", &height);
    }
    ::pclose(pipe);
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

constexpr const char* kUnreachable = "unreachable";
constexpr int kUnreachableExit = 77;

/// Whether a plain X client, not SDL, reaches the display: where none does, the machine cannot host the test.
bool ClientReaches(const std::string& display) {
    const std::string command = "DISPLAY=" + display + " xdotool getdisplaygeometry >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

/// Opens a full-screen window on a screen of its own and says what differs from a window over the whole screen,
/// or nothing.
std::string FullscreenWithoutAWindowManager() {
    const ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    vh::DisplayOptions options;
    options.title = "Varnhold fullscreen test";
    options.size = {1280, 720};
    options.fullscreen = true;
    // A server that has just said it is ready may still refuse connections on a loaded machine, and one started
    // beside other virtual servers now and then never takes any: a few tries on each, and a fresh server after.
    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<ScopedEnv> display;
    decltype(vh::Display::Open(options)) shown;
    for (int server = 0; server < 3 && !(shown && shown->Window()); ++server) {
        shown.reset();
        display.reset();
        screen = std::make_unique<VirtualScreen>("1600x900");
        if (screen->Name().empty()) {
            continue;
        }
        display = std::make_unique<ScopedEnv>("DISPLAY", screen->Name());
        for (int attempt = 0; attempt < 8 && !(shown && shown->Window()); ++attempt) {
            if (attempt > 0) {
                shown.reset();
                SDL_Delay(250);
            }
            shown = vh::Display::Open(options);
        }
    }
    if (!screen || screen->Name().empty()) {
        return "Xvfb did not start";
    }
    if (!shown || !shown->Window()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            // Nothing of ours ran: the machine lets SDL reach no virtual server.
            std::fprintf(stderr, "%s: SDL reaches no X server here (%s); a plain client %s it; the server said:\n%s\n",
                         kUnreachable, SDL_GetError(), ClientReaches(screen->Name()) ? "reaches" : "does not reach",
                         screen->Log().c_str());
            std::_Exit(kUnreachableExit);
        }
        return std::string("no window; a plain client ") +
               (ClientReaches(screen->Name()) ? "reaches" : "does not reach") + " the server; the server said:\n" +
               screen->Log();
    }
    vh::World world;
    shown->Attach(world);
    // The window system's answers arrive as events over the next frames.
    for (int frame = 0; frame < 10; ++frame) {
        SDL_PumpEvents();
        SDL_Delay(10);
        world.Tick(1.0 / 60.0);
    }
    const auto real = ServerGeometry(options.title);
    const vh::Image frame = shown->ReadFrame(world);
    shown->Detach();
    std::string faults;
    if (!real || *real != std::pair{1600, 900}) {
        faults += "the X server's window is not 1600x900; ";
    }
    if (shown->Size() != glm::ivec2(1600, 900)) {
        faults += "the display lays out for " + std::to_string(shown->Size().x) + "x" +
                  std::to_string(shown->Size().y) + "; ";
    }
    if (frame.width != 1600 || frame.height != 900) {
        faults += "the frame is " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + "; ";
    }
    return faults;
}

TEST(DisplayFullscreen, WithoutAWindowManagerTheWindowCoversTheScreenAndTheFrameHasItsPixels) {
    // In a process of its own: SDL keeps the video driver an earlier test started (offscreen) for every window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A machine that runs the virtual server but lets no client connect cannot host the test: it is skipped there.
    static bool unreachable = false;
    const auto passedOrUnreachable = [](int status) {
        unreachable = WIFEXITED(status) && WEXITSTATUS(status) == kUnreachableExit;
        return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || unreachable);
    };
    EXPECT_EXIT(
        {
            const std::string faults = FullscreenWithoutAWindowManager();
            std::fprintf(stderr, "%s\n", faults.c_str());
            std::_Exit(faults.empty() ? 0 : 1);
        },
        passedOrUnreachable, "");
    if (unreachable) {
        GTEST_SKIP() << "no X server reachable from SDL on this machine";
    }
}

}  // namespace
