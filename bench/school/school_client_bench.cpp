// The largest school in play, without a scene: the school of the rules' benchmark built into the game's own school
// model (its twelve components, its flags and gating). The figures to hold: 30 days of time away caught up under
// 50 ms, and one frame of the school's own step well inside the 2 ms a whole headless frame may take.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "balance/import/balance_loader.h"
#include "base/logging/debug.h"
#include "base/logging/log_sink.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "presentation/settings/game_settings.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/school_client_state.h"
#include "school_client/building/building_model.h"
#include "school_client/units/units_container_model.h"
#include "support/rules/large_school.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VH_SOURCE_DIR) / "assets";
constexpr int kMostUnits = 249;
constexpr double kThirtyDays = 30.0 * 24.0 * 3600.0;

class QuietSink final : public vh::LogSink {
public:
    void Write(std::string_view) override {}
};

/// The shipped balance made current and the game's school model holding the largest school.
class LargestClientSchool final {
public:
    LargestClientSchool() {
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
                type != vh::RoomType::Empty && type != vh::RoomType::Portal) {
                types.push_back(type);
            }
        }
        vh::test::FillLargeSchool(*meta, types, kMostUnits);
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
