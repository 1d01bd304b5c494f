// The largest school in play: the school of the rules' benchmark built into the game's own school model (its twelve
// components, its flags and gating), and the same school loaded by the game as a player's save, with its views. The
// figures to hold: 30 days of time away caught up under 50 ms, one headless frame of the whole game on that school
// under 2 ms of CPU, and one frame drawn at 1280x720 offscreen under 10 ms; the students' screens opened on it, and
// its students' list scrolled, never under 60 frames a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "balance/building/building_balance.h"
#include "balance/import/balance_loader.h"
#include "base/logging/debug.h"
#include "base/logging/log_sink.h"
#include "common/frame_meter.h"
#include "common/game_start.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "engine/app/engine_runtime.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/school_client_state.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/box_opening/box_opening_ui.h"
#include "school_screens/inventory/inventory_ui.h"
#include "school_screens/unit_window/unit_info_ui.h"
#include "school_screens/units_list/units_list_ui.h"
#include "support/rules/large_school.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VH_SOURCE_DIR) / "assets";
constexpr int kMostUnits = 249;
constexpr double kThirtyDays = 30.0 * 24.0 * 3600.0;

class QuietSink final : public vh::LogSink {
public:
    void Write(std::string_view) override {}
};

/// The shipped balance made current and the game's school model holding the largest school. With `onlyLooks` its
/// rooms are only of the types the balance sizes, which are the ones that have a look to show.
class LargestClientSchool final {
public:
    explicit LargestClientSchool(bool onlyLooks = false) {
        vh::ResetStaticState();
        vh::ResetSchoolClientState();
        vh::Debug::SetSink(std::make_shared<QuietSink>());
        vh::GameClock::SetFixed(vh::DateTime::FromCivil(2019, 1, 1, 10));
        vh::GameSettings::SetFolder((kAssets / "settings").string());
        vh::DevFlags::SKIP_TUTORIAL = true;
        _balance = vh::BalanceLoader::LoadBalance(kAssets / "balance");
        _balance->SetAsCurrent();
        meta = vh::Models::Add<vh::MetaModel>(std::make_shared<vh::MetaModel>());
        meta->Start();
        std::vector<vh::RoomType> types;
        for (const vh::RoomType type : vh::EnumValues<vh::RoomType>()) {
            if (type != vh::RoomType::None && type != vh::RoomType::Entrance && type != vh::RoomType::Stairs &&
                type != vh::RoomType::Empty && type != vh::RoomType::Portal &&
                (!onlyLooks || vh::GameBalance::Building()->GetSizes(type) != nullptr)) {
                types.push_back(type);
            }
        }
        vh::test::FillLargeSchool(*meta, types, kMostUnits, vh::test::ShownPrototypeNames());
        meta->Building().UpdateMatrixAndConnections();
    }
    LargestClientSchool(const LargestClientSchool&) = delete;
    LargestClientSchool& operator=(const LargestClientSchool&) = delete;
    ~LargestClientSchool() {
        meta.reset();
        vh::ResetSchoolClientState();
        vh::ResetStaticState();
        vh::GameSettings::Reset();
        vh::GameBalance::ClearCurrent();
    }

    std::shared_ptr<vh::MetaModel> meta;

private:
    std::unique_ptr<vh::GameBalance> _balance;
};

void LargestSchoolModelFrame(benchmark::State& state) {
    LargestClientSchool school;
    for (auto _ : state) {
        school.meta->Update(1.0f / 60.0f);
    }
    state.SetLabel(std::to_string(school.meta->Building().Rooms().size()) + " rooms, " +
                   std::to_string(school.meta->Units().All().size()) + " units");
}
BENCHMARK(LargestSchoolModelFrame)->Unit(benchmark::kMicrosecond);

// Each catch-up starts from a school just built, so every run meets the same rooms mid-upgrade and units mid-task.
void LargestSchoolThirtyDaysAway(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto school = std::make_unique<LargestClientSchool>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(school->meta->CalculateOffline(kThirtyDays));
        state.PauseTiming();
        school.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LargestSchoolThirtyDaysAway)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

/// The largest school as the game saves it, its tutorial finished and the day's reward taken (the calendar would
/// open over the school otherwise, and every figure would be the calendar's), in a data folder of its own.
std::string LargestSchoolDataFolder(const std::string& name) {
    std::string save;
    {
        LargestClientSchool school(true);
        school.meta->Data().SetFlag(vh::GameData::Flag::TutorialFinished);
        school.meta->Data().NextDailyRewardDate = vh::DateTime::FromCivil(2100, 1, 1, 0);
        save = school.meta->Serialize().ToJson();
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varnhold-bench-largest-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.json") << nlohmann::json{{"meta", save}}.dump();
    return folder.string();
}

/// A case's data folder, removed when the case ends (declare it before the game that uses it).
struct BenchFolder {
    std::string path;
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// The game started on the largest school's save and run until the loader has finished and the school has settled.
std::unique_ptr<vh::GameShell> StartOnLargestSchool(bool display, const BenchFolder& folder) {
    return vh::bench::StartGame({.display = display, .dataDir = folder.path, .settleFrames = 120});
}

void SchoolCounters(benchmark::State& state) {
    if (const auto meta = vh::Models::Get<vh::MetaModel>()) {
        state.counters["rooms"] = static_cast<double>(meta->Building().Rooms().size());
        state.counters["units"] = static_cast<double>(meta->Units().All().size());
    }
}

/// One whole frame of the game without a window on the largest school: its model, rooms, units, decoration and
/// HUD, timed by the CPU of the frame's thread.
void LargestSchoolFrameWithViewsHeadless(benchmark::State& state) {
    const BenchFolder folder{LargestSchoolDataFolder("headless")};
    auto shell = StartOnLargestSchool(false, folder);
    if (!shell || vh::Models::Get<vh::MetaModel>() == nullptr) {
        state.SkipWithError("the largest school did not load");
        return;
    }
    double dearest = 0;
    for (auto _ : state) {
        const double before = vh::bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        shell->Frame();
        const double spent = vh::bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
        dearest = std::max(dearest, spent);
        state.SetIterationTime(spent);
    }
    state.counters["max_frame_cpu_ms"] = dearest * 1000.0;
    SchoolCounters(state);
}
BENCHMARK(LargestSchoolFrameWithViewsHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// One frame of the largest school drawn at 1280x720 offscreen: each frame is drawn whole, as a school in motion
/// is, by the wall clock (the GL driver draws on threads of its own), the frame thread's CPU and the process's.
void LargestSchoolFrameDrawn(benchmark::State& state) {
    const BenchFolder folder{LargestSchoolDataFolder("drawn")};
    auto shell = StartOnLargestSchool(true, folder);
    if (!shell || vh::Models::Get<vh::MetaModel>() == nullptr) {
        state.SkipWithError("the largest school did not load");
        return;
    }
    vh::Display* display = shell->Runtime().GetDisplay();
    vh::bench::FrameMeter meter;
    for (auto _ : state) {
        display->Invalidate();
        state.SetIterationTime(meter.Measure([&] { shell->Frame(); }));
    }
    meter.Report(state);
    state.counters["draw_calls"] = static_cast<double>(display->GetRenderer().DrawCalls());
    SchoolCounters(state);
}
BENCHMARK(LargestSchoolFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The slowest frame of a run of drawn frames, by the wall clock and by the process's CPU, as frames per second.
class SlowestFrame {
public:
    void Run(vh::GameShell& shell, int frames) {
        vh::Display* display = shell.Runtime().GetDisplay();
        for (int frame = 0; frame < frames; ++frame) {
            if (display != nullptr) {
                display->Invalidate();
            }
            const double cpu = vh::bench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double wall = _meter.Measure([&] { shell.Frame(); });
            _slowest = std::max(_slowest, wall);
            _slowestCpu = std::max(_slowestCpu, vh::bench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
            _seconds += wall;
        }
    }
    [[nodiscard]] double TakeSeconds() { return std::exchange(_seconds, 0.0); }
    void Report(benchmark::State& state) {
        _meter.Report(state);
        state.counters["min_fps"] = _slowest > 0 ? 1.0 / _slowest : 0.0;
        state.counters["min_fps_cpu"] = _slowestCpu > 0 ? 1.0 / _slowestCpu : 0.0;
    }

private:
    vh::bench::FrameMeter _meter;
    double _slowest = 0;
    double _slowestCpu = 0;
    double _seconds = 0;
};

enum class StudentScreen { UnitWindow, Inventory, BoxReveal };

/// A student's screen opened on the largest school drawn at 1280x720 offscreen, shown a while and closed: the unit
/// window on the next student each time, the backpack, and a chest opened with its whole reveal. The figure to
/// hold: no frame under 60 per second.
void StudentScreenOpenDrawn(benchmark::State& state, StudentScreen screen) {
    const BenchFolder folder{LargestSchoolDataFolder("screens")};
    auto shell = StartOnLargestSchool(true, folder);
    const auto meta = vh::Models::Get<vh::MetaModel>();
    if (!shell || meta == nullptr || meta->Units().All().empty()) {
        state.SkipWithError("the largest school did not load");
        return;
    }
    const auto items = meta->Get<vh::ItemsComponent>();
    SlowestFrame frames;
    std::size_t next = 0;
    for (auto _ : state) {
        switch (screen) {
            case StudentScreen::UnitWindow: {
                const auto& units = meta->Units().All();
                auto* unit = dynamic_cast<vh::MetaUnitModel*>(units[next++ % units.size()].get());
                vh::UnitInfoUI* window = vh::GameGUI::Get<vh::UnitInfoUI>();
                if (unit == nullptr || window == nullptr) {
                    state.SkipWithError("no unit window");
                    return;
                }
                window->Open(*unit, true);
                frames.Run(*shell, 60);
                window->Close();
                break;
            }
            case StudentScreen::Inventory: {
                vh::InventoryUI* window = vh::GameGUI::Get<vh::InventoryUI>();
                if (window == nullptr) {
                    state.SkipWithError("no backpack");
                    return;
                }
                window->Open();
                frames.Run(*shell, 60);
                window->Close();
                break;
            }
            case StudentScreen::BoxReveal: {
                vh::ItemData chest(vh::ItemType::Box, 1);
                chest.SetValueInt(1);
                meta->Data().AddItem(chest, false);
                vh::BoxOpeningUI* window = vh::GameGUI::Get<vh::BoxOpeningUI>();
                if (items == nullptr || window == nullptr || !items->OpenBox(chest).Success) {
                    state.SkipWithError("the chest did not open");
                    return;
                }
                frames.Run(*shell, 330);  // the shake, the opening, the cells and the buttons
                while (window->IsOpened()) {
                    window->Close();
                }
                break;
            }
        }
        frames.Run(*shell, 30);  // the window's way out
        state.SetIterationTime(frames.TakeSeconds());
    }
    frames.Report(state);
    SchoolCounters(state);
}
BENCHMARK_CAPTURE(StudentScreenOpenDrawn, UnitWindow, StudentScreen::UnitWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(StudentScreenOpenDrawn, Inventory, StudentScreen::Inventory)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(StudentScreenOpenDrawn, BoxReveal, StudentScreen::BoxReveal)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// The students list of the largest school's 249 students drawn at 1280x720 offscreen, scrolled from top to bottom
/// and back a little every frame. The figure to hold: no frame under 60 per second.
void UnitsListScrollDrawn(benchmark::State& state) {
    const BenchFolder folder{LargestSchoolDataFolder("list")};
    auto shell = StartOnLargestSchool(true, folder);
    const auto meta = vh::Models::Get<vh::MetaModel>();
    vh::UnitsListUI* list = vh::GameGUI::Get<vh::UnitsListUI>();
    if (!shell || meta == nullptr || list == nullptr) {
        state.SkipWithError("the largest school did not load");
        return;
    }
    list->Open(meta.get());
    SlowestFrame frames;
    frames.Run(*shell, 30);
    auto* scroll = list->GetNode().GetComponentInChildren<vh::ScrollView>();
    if (scroll == nullptr) {
        state.SkipWithError("the list does not scroll");
        return;
    }
    (void)frames.TakeSeconds();  // the opening is not part of the scroll
    for (auto _ : state) {
        constexpr int kSteps = 120;
        for (int step = 0; step <= 2 * kSteps; ++step) {
            const int along = step <= kSteps ? step : 2 * kSteps - step;
            scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(along) / kSteps);
            frames.Run(*shell, 1);
        }
        state.SetIterationTime(frames.TakeSeconds());
    }
    frames.Report(state);
    SchoolCounters(state);
}
BENCHMARK(UnitsListScrollDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
