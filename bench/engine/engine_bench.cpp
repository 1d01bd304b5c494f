// The engine's speed: start-up against a bare SDL window, the test scene's frame, and a busy headless stretch.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/launch/content_paths.h"
#include "app/test_scene/test_scene.h"
#include "engine/app/engine_runtime.h"
#include "engine/assets/scene_manager.h"
#include "base/logging/error_sink.h"
#include "engine/figures/figure.h"
#include "engine/particles/emitter_settings.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "common/frame_meter.h"
#include "peak/child_run.h"

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

std::string FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("varnhold-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

std::string BarePicture() {
    return vh::ContentPaths::Locate(nullptr).atlas + "/kit@1x.png";
}

/// The engine's first frame: the driver program on the engine's test scene draws the scene's first frame as it
/// starts, and answers nothing before that frame is finished; its answer to a step of no time is the moment the bare
/// window writes its line. It then quits at the end of its input. Each run stands between two of the bare window's
/// (`bare_ms`, `x_bare`).
void StartupGame(benchmark::State& state) {
    const std::string data = FreshFolder("startup");
    const std::vector<std::string> driver{(ProgramFolder() / "varnhold-drive").string(), "--data-dir", data,
                                          "--test-scene"};
    vh::bench::RunBareWindow(BarePicture());  // not counted: both programs' files come from the cache after it
    vh::bench::RunChild(driver, "step 0\n");
    for (auto _ : state) {
        vh::bench::RunBesideBareWindow(state, BarePicture(), [&] { return vh::bench::RunChild(driver, "step 0\n"); });
    }
}

/// A bare SDL window that shows one picture and closes: the yardstick, on its own.
void StartupBareWindow(benchmark::State& state) {
    vh::bench::RunBareWindow(BarePicture());  // not counted, as in the other start-up cases
    for (auto _ : state) {
        const vh::bench::ChildRun run = vh::bench::RunBareWindow(BarePicture());
        state.SetIterationTime(run.firstLineSeconds);
        state.counters["peak_MiB"] = run.peakMiB;
        state.counters["exit_ms"] = run.exitSeconds * 1000.0;
    }
}

std::unique_ptr<vh::EngineRuntime> StartTestScene(bool display, const std::string& name) {
    vh::LaunchOptions launch;
    launch.dataDir = FreshFolder(name);
    std::string failure;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    vh::RuntimeOptions options = vh::TestScene::Options(launch, vh::ContentPaths::Locate(nullptr), true);
    options.display = display;
    auto runtime = vh::EngineRuntime::Create(options, &failure);
    if (!runtime) {
        return nullptr;
    }
    runtime->Scenes().Load(vh::TestScene::kSceneName);
    runtime->RunFrames(1);
    runtime->BindUi();
    if (const auto errors = runtime->Errors().Take(); !errors.empty()) {
        std::fprintf(stderr, "the test scene reported: %s\n", errors.front().c_str());
    }
    return runtime;
}

/// One frame of the test scene without a window: everything but the draw.
void TestSceneFrameHeadless(benchmark::State& state) {
    auto runtime = StartTestScene(false, "headless");
    if (!runtime) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    for (auto _ : state) {
        runtime->RunFrames(1);
    }
}

/// One frame of the test scene drawn offscreen at the size given (1280x720, 2400x1080), each frame drawn whole:
/// wall clock, frame thread and whole process per frame.
void TestSceneFrameDrawn(benchmark::State& state) {
    auto runtime = StartTestScene(true, "drawn");
    if (!runtime || !runtime->GetDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    runtime->Resize({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    runtime->RunFrames(2);
    vh::bench::FrameMeter meter;
    for (auto _ : state) {
        runtime->GetDisplay()->Invalidate();
        state.SetIterationTime(meter.Measure([&] { runtime->RunFrames(1); }));
    }
    meter.Report(state);
    state.counters["draw_calls"] = static_cast<double>(runtime->GetDisplay()->GetRenderer().DrawCalls());
}

/// A still screen: the test scene with its clocks stopped, so that no frame changes anything. Run as the frame
/// loop runs it (0) and with every frame forced to draw again (1); the process's CPU per frame is the figure.
void StillScreenFrame(benchmark::State& state) {
    auto runtime = StartTestScene(true, "still");
    if (!runtime || !runtime->GetDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    runtime->GetWorld().SetTimeScale(0.0f);
    runtime->RunFrames(30);
    vh::Display* display = runtime->GetDisplay();
    const uint64_t drawn = display->FramesDrawn();
    vh::bench::FrameMeter meter;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            display->Invalidate();
        }
        state.SetIterationTime(meter.Measure([&] { runtime->RunFrames(1); }));
    }
    meter.Report(state);
    state.counters["frames_drawn"] = static_cast<double>(display->FramesDrawn() - drawn);
}

/// Ten minutes of game time over 40 animated figures, 30 tweens and 5 particle effects, without a window.
void BusyTenMinutesHeadless(benchmark::State& state) {
    auto runtime = StartTestScene(false, "busy");
    if (!runtime) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    vh::World& world = runtime->GetWorld();
    vh::Node& crowd = world.CreateRoot("Crowd");
    for (int i = 0; i < 40; ++i) {
        vh::Node& node = crowd.CreateChild("Figure" + std::to_string(i));
        node.SetLocalPosition({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10), 2.0f});
        auto& figure = node.AddComponent<vh::Figure>();
        figure.SetData(vh::FigureData::Load("figures/pip.figure.xml"));
        figure.SetAnimation(0, i % 2 ? "breathe" : "wave", true);
        figure.SetAnimation(1, "blink", true);
    }
    for (int i = 0; i < 30; ++i) {
        vh::Node& node = crowd.CreateChild("Tweened" + std::to_string(i));
        vh::NodeTweens::MoveLocal(node, {static_cast<float>(i), 3.0f, 0.0f}, 1.0f + 0.1f * static_cast<float>(i))
            .SetLoops(-1, vh::LoopType::Yoyo);
    }
    for (int i = 0; i < 5; ++i) {
        vh::Node& node = crowd.CreateChild("Effect" + std::to_string(i));
        auto& emitter = node.AddComponent<vh::ParticleEmitter>();
        emitter.SetSettings(vh::EmitterSettings::Load("effects/sparks.effect.xml"));
    }
    constexpr uint64_t kFrames = 600 * 60;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (uint64_t frame = 0; frame < kFrames; frame += 60) {
            for (auto* emitter : world.FindObjectsOfType<vh::ParticleEmitter>()) {
                emitter->Play();  // a burst every game second
            }
            runtime->RunFrames(60);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    state.counters["times_real_time"] = 600.0 / seconds;
}

}  // namespace

BENCHMARK(StartupGame)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StartupBareWindow)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TestSceneFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(TestSceneFrameDrawn)->UseManualTime()->Args({1280, 720})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(StillScreenFrame)->UseManualTime()->Arg(0)->Arg(1)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BusyTenMinutesHeadless)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
