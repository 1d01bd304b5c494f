// The fight's speed on the game's own views: the whole game started on a school whose team of five meets a level of
// five monsters through the battle button. Two figures to hold: the fight with its real views and without drawing
// runs at 200 times real time or faster (`times_real_time`), and a frame of the fight, its ten fighters and their
// effects drawn at 1280x720 offscreen, takes under 10 ms.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_model_base.h"
#include "battle/five_against_five.h"
#include "common/frame_meter.h"
#include "common/game_start.h"
#include "core/framework/models.h"
#include "engine/app/engine_runtime.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "school_client/model/meta_model.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"

namespace {

/// The game started on a new school in a folder of its own, its loader finished.
std::unique_ptr<vh::GameShell> StartGame(bool display, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("varnhold-battle-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return vh::bench::StartGame({.display = display, .dataDir = folder.string(), .seed = 7});
}

/// Stands the campaign before the first level of five monsters and takes the battle button's way into the fight;
/// false when the school cannot.
bool EnterFiveAgainstFive(vh::GameShell& shell) {
    const auto meta = vh::Models::Get<vh::MetaModel>();
    if (meta == nullptr || vh::bench::StandBeforeFiveAgainstFive() == 0) {
        return false;
    }
    meta->OnPressedBattle();
    // The button opens the level map; the map, its popup and team building are the flow's own, so the fight is
    // started from the map with the saved team, as the popup's checks would once answered.
    for (int frame = 0; frame < 2; ++frame) {
        shell.Frame();
    }
    vh::battle_view::BattleUIController::Instance().StartBattle(0);
    for (int frame = 0; frame < 600 && !vh::BattleModelBase::IsRun; ++frame) {
        shell.Frame();
    }
    return vh::BattleModelBase::IsRun;
}

// Whole fights of five against five on the game's views, without a window: the frame's every step but the draw.
void BattleFiveAgainstFiveOnViews(benchmark::State& state) {
    auto shell = StartGame(false, "views");
    if (!shell) {
        state.SkipWithError("the game did not start");
        return;
    }
    double simulated = 0.0;
    double spent = 0.0;
    for (auto _ : state) {
        if (!EnterFiveAgainstFive(*shell)) {
            state.SkipWithError("no fight of five against five started");
            return;
        }
        const auto battle = vh::Models::Get<vh::battle::BattleModel>();
        int frames = 0;
        const double before = vh::bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        while (battle != nullptr && !battle->Finished() && frames < 60 * 120) {
            shell->Frame();
            ++frames;
        }
        const double fight = vh::bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
        spent += fight;
        state.SetIterationTime(fight);
        simulated += frames / 60.0;
        if (battle != nullptr) {
            vh::battle_view::BattleUIController::Instance().ReturnToMeta();
        }
        for (int frame = 0; frame < 30; ++frame) {
            shell->Frame();
        }
    }
    state.counters["times_real_time"] = spent > 0.0 ? simulated / spent : 0.0;
    state.counters["fight_seconds"] = simulated / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BattleFiveAgainstFiveOnViews)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of that fight drawn at 1280x720 offscreen, by the wall clock (the GL driver draws on threads of its
// own), with the frame thread's CPU beside it; the fight is entered afresh whenever it ends.
void BattleFrameDrawnOnViews(benchmark::State& state) {
    auto shell = StartGame(true, "drawn");
    if (!shell || !EnterFiveAgainstFive(*shell)) {
        state.SkipWithError("no fight of five against five started");
        return;
    }
    vh::Display* display = shell->Runtime().GetDisplay();
    vh::bench::FrameMeter meter;
    for (auto _ : state) {
        const auto battle = vh::Models::Get<vh::battle::BattleModel>();
        if (battle == nullptr || battle->Finished()) {
            state.PauseTiming();
            if (battle != nullptr) {
                vh::battle_view::BattleUIController::Instance().ReturnToMeta();
            }
            shell->Frame();
            if (!EnterFiveAgainstFive(*shell)) {
                state.SkipWithError("the next fight did not start");
                return;
            }
            state.ResumeTiming();
        }
        display->Invalidate();
        state.SetIterationTime(meter.Measure([&] { shell->Frame(); }));
    }
    meter.Report(state);
    state.counters["draw_calls"] = static_cast<double>(display->GetRenderer().DrawCalls());
}
BENCHMARK(BattleFrameDrawnOnViews)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
