// The game's own start-up: time and memory to the loading screen against a bare window, the loader's frames, and a
// window opening and closing with its animation.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch/content_paths.h"
#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "peak/child_run.h"
#include "presentation/gui/base_window.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/loading/loading_ui.h"

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

std::string FreshFolder(const std::string& name) {
    static int count = 0;
    const fs::path folder = fs::temp_directory_path() / ("varnhold-bench-game-" + name + "-" +
                                                         std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool LoadingShown() {
    const vh::LoadingUI* loading = vh::GameGUI::GetBeforeInit<vh::LoadingUI>();
    return loading && loading->IsOpened();
}

std::unique_ptr<vh::GameShell> StartShell(bool display, const std::string& name,
                                          std::vector<std::pair<std::string, bool>> switches = {}) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const vh::ContentPaths paths = vh::ContentPaths::Locate(nullptr);
    std::string failure;
    auto shell = vh::GameShell::Start({.assets = paths.content,
                                       .atlas = paths.atlas,
                                       .dataDir = FreshFolder(name),
                                       .display = display,
                                       .switches = std::move(switches)},
                                      &failure);
    if (!shell) {
        std::fprintf(stderr, "the game did not start: %s\n", failure.c_str());
    }
    return shell;
}

/// A fresh start to the loading screen in this process, drawn offscreen: its frames, and the time the platform and
/// the game's start took beside the time of those frames.
struct InProcessStart {
    int frames = 0;
    double startSeconds = 0;
    double frameSeconds = 0;
};

InProcessStart FramesToLoadingScreen() {
    InProcessStart measured;
    const auto begin = std::chrono::steady_clock::now();
    auto shell = StartShell(true, "count");
    const auto started = std::chrono::steady_clock::now();
    measured.startSeconds = std::chrono::duration<double>(started - begin).count();
    while (shell && !LoadingShown() && measured.frames < 600) {
        shell->Frame();
        ++measured.frames;
    }
    measured.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return measured;
}

/// A fresh start of the driver program to the frame that shows the loading screen, against StartupBareWindow's one
/// picture. Both are timed from exec to the moment their first picture is finished: the bare window's line, and the
/// driver's answer to a `step` that ends with the loading screen's first opened frame. The driver then quits, and
/// that quit frame and the exit are left out of the measured time (`exit_ms` gives the time to the end); the peak
/// memory is the whole run's. Each run stands between two of the bare window's (`bare_ms`, `x_bare`).
void StartupGameToLoadingScreen(benchmark::State& state) {
    const std::string picture = vh::ContentPaths::Locate(nullptr).atlas + "/kit@1x.png";
    const InProcessStart measured = FramesToLoadingScreen();
    const int frames = measured.frames;
    // The driver counts frames by sixtieths of a second.
    std::ostringstream script;
    script << "step " << (static_cast<double>(frames) / 60.0) << "\n";
    vh::bench::RunBareWindow(picture);  // not counted: both programs' files come from the cache after it
    vh::bench::RunChild({(ProgramFolder() / "varnhold-drive").string(), "--data-dir", FreshFolder("startup")},
                        script.str());
    for (auto _ : state) {
        bool failed = false;
        vh::bench::RunBesideBareWindow(state, picture, [&] {
            const vh::bench::ChildRun run = vh::bench::RunChild(
                {(ProgramFolder() / "varnhold-drive").string(), "--data-dir", FreshFolder("startup")}, script.str());
            failed = !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0;
            return run;
        });
        if (failed) {
            state.SkipWithError("the driver failed");
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["in_process_start_ms"] = measured.startSeconds * 1000.0;
    state.counters["in_process_frames_ms"] = measured.frameSeconds * 1000.0;
}

/// The loader's run drawn offscreen: the frames from its start to Finished, and the dearest frame's CPU time. A
/// frame's CPU is its thread's: the software GL driver's drawing threads stand in for a graphics card and draw a
/// frame beside the next one's update, and the atlas pages decode on workers of their own; the process's CPU over
/// each frame, theirs included, is `max_frame_process_cpu_ms`.
void LoaderFrames(benchmark::State& state) {
    for (auto _ : state) {
        auto shell = StartShell(true, "loader");
        if (!shell) {
            state.SkipWithError("the game did not start");
            return;
        }
        int loaderFrames = 0;
        int frames = 0;
        double dearest = 0;
        double dearestProcess = 0;
        double total = 0;
        for (; frames < 600; ++frames) {
            const bool loading = vh::Models::Get<vh::LoaderModel>() != nullptr;
            const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            shell->Frame();
            const double spent = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
            const double processSpent = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
            const auto loader = vh::Models::Get<vh::LoaderModel>();
            if (loading || loader) {
                ++loaderFrames;
                dearest = std::max(dearest, spent);
                dearestProcess = std::max(dearestProcess, processSpent);
                total += spent;
            }
            if (loader && (loader->State() == vh::LoaderState::Finished || !loader->Error().empty())) {
                break;
            }
        }
        state.SetIterationTime(total);
        state.counters["loader_frames"] = loaderFrames;
        state.counters["max_frame_cpu_ms"] = dearest * 1000.0;
        state.counters["max_frame_process_cpu_ms"] = dearestProcess * 1000.0;
        shell.reset();
    }
}

/// A window with a back, an inner "Window" that takes the default animation, and a picture to draw.
class BenchWindow final : public vh::ComponentOf<BenchWindow, vh::BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BenchWindow";
    /// Animated even while the tutorial's forced animations would skip it: the animation is what is measured.
    [[nodiscard]] bool DontSkipAnims() const override { return true; }
};

/// Opening and closing a window with its animation in the loaded game without a window: the slowest frame as
/// frames per second.
void WindowOpenCloseHeadless(benchmark::State& state) {
    auto shell = StartShell(false, "window", {{"SKIP_TUTORIAL", true}});
    if (!shell) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int frame = 0; frame < 120; ++frame) {
        shell->Frame();
    }
    // The school scene's screens: the root the loading screen sits under.
    vh::LoadingUI* loading = vh::GameGUI::GetBeforeInit<vh::LoadingUI>();
    vh::Node* root = loading ? loading->GetNode().Parent() : nullptr;
    if (!root) {
        state.SkipWithError("the school scene's screens are not there");
        return;
    }
    vh::Node& node = root->CreateChild("BenchWindow");
    node.AddComponent<vh::RectTransform>();
    node.AddComponent<vh::AlphaGroup>();
    vh::Node& inner = node.CreateChild("Window");
    inner.AddComponent<vh::RectTransform>();
    inner.AddComponent<vh::UiImage>().SetSpriteName("panel");
    auto& window = node.AddComponent<BenchWindow>();
    window.Init();
    double slowest = 0;
    double slowestCpu = 0;
    int frames = 0;
    auto frameUntil = [&](auto done) {
        for (int guard = 0; guard < 600 && !done(); ++guard) {
            const auto before = std::chrono::steady_clock::now();
            const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            shell->Frame();
            slowestCpu = std::max(slowestCpu, CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            ++frames;
        }
    };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.Open();
        frameUntil([&] { return window.ViewState() == vh::BaseGUIBehaviour::State::Opened; });
        window.Close();
        frameUntil([&] { return window.ViewState() == vh::BaseGUIBehaviour::State::Closed; });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["frames_per_cycle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    // By the wall clock, and by the CPU time the frame took (a busy machine's pauses left out).
    state.counters["min_fps"] = slowest > 0 ? 1.0 / slowest : 0.0;
    state.counters["min_fps_cpu"] = slowestCpu > 0 ? 1.0 / slowestCpu : 0.0;
}

}  // namespace

BENCHMARK(StartupGameToLoadingScreen)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderFrames)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenCloseHeadless)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
