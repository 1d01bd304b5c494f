// The largest school the rules allow: every floor from -1 to 10 filled with rooms of the shipped balance and 249
// units in every state. The figures to hold: one school step under 0.5 ms of CPU, the JSON save and the JSON load
// under 5 ms each (the text's size is printed), and a path search between the two farthest rooms under 50 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/import/balance_loader.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "base/logging/debug.h"
#include "base/logging/log_sink.h"
#include "core/tools/game_clock.h"
#include "school_model/navigation/navigation_logic.h"
#include "support/rules/large_school.h"

namespace {

const std::filesystem::path kBalance = std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance";
constexpr int kMostUnits = 249;

/// Log lines of the school (a room registered twice, a unit placed) are not what is measured here.
class QuietSink final : public vh::LogSink {
public:
    void Write(std::string_view) override {}
};

/// The shipped balance made current and a registered root holding the largest school, for one benchmark's run.
class LargestSchool final {
public:
    LargestSchool() {
        vh::ResetStaticState();
        vh::Debug::SetSink(std::make_shared<QuietSink>());
        vh::GameClock::SetFixed(vh::DateTime::FromCivil(2019, 1, 1, 10));
        _balance = vh::BalanceLoader::LoadBalance(kBalance);
        _balance->SetAsCurrent();
        root = std::make_shared<vh::MetaModelBase>();
        root->Start();
        vh::Models::Add<vh::MetaModelBase>(root);
        std::vector<vh::RoomType> types;
        for (const vh::RoomType type : vh::EnumValues<vh::RoomType>()) {
            if (type != vh::RoomType::None && type != vh::RoomType::Entrance && type != vh::RoomType::Stairs &&
                type != vh::RoomType::Empty && type != vh::RoomType::Portal) {
                types.push_back(type);
            }
        }
        vh::test::FillLargeSchool(*root, types, kMostUnits);
        root->Building().UpdateMatrixAndConnections();
    }
    LargestSchool(const LargestSchool&) = delete;
    LargestSchool& operator=(const LargestSchool&) = delete;
    ~LargestSchool() {
        root.reset();
        vh::ResetStaticState();
        vh::GameBalance::ClearCurrent();
    }

    std::shared_ptr<vh::MetaModelBase> root;

private:
    std::unique_ptr<vh::GameBalance> _balance;
};

void LargestSchoolStep(benchmark::State& state) {
    LargestSchool school;
    for (auto _ : state) {
        school.root->Update(1.0f / 60.0f, true);
    }
    state.SetLabel(std::to_string(school.root->Building().Rooms().size()) + " rooms, " +
                   std::to_string(school.root->Units().All().size()) + " units");
}
BENCHMARK(LargestSchoolStep)->Unit(benchmark::kMicrosecond);

void LargestSchoolJsonSave(benchmark::State& state) {
    LargestSchool school;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = school.root->Serialize().ToJson();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(std::to_string(size) + " bytes of JSON");
}
BENCHMARK(LargestSchoolJsonSave)->Unit(benchmark::kMillisecond);

void LargestSchoolJsonLoad(benchmark::State& state) {
    LargestSchool school;
    const std::string text = school.root->Serialize().ToJson();
    for (auto _ : state) {
        auto loaded = std::make_shared<vh::MetaModelBase>();
        loaded->Deserialize(vh::MetaByteSnapshot::FromJson(text));
        benchmark::DoNotOptimize(loaded.get());
    }
    state.SetLabel(std::to_string(text.size()) + " bytes of JSON");
}
BENCHMARK(LargestSchoolJsonLoad)->Unit(benchmark::kMillisecond);

/// The room whose path from `from` costs the most.
std::pair<vh::RoomModelBase*, int32_t> Farthest(vh::MetaModelBase& root, vh::RoomModelBase& from) {
    std::pair<vh::RoomModelBase*, int32_t> best{&from, 0};
    for (const auto& room : root.Building().Rooms()) {
        int32_t cost = 0;
        if (!vh::NavigationLogic::GetPath<vh::RoomModelBase>(from, *room, cost).empty() && cost > best.second) {
            best = {room.get(), cost};
        }
    }
    return best;
}

void LargestSchoolPathBetweenFarthestRooms(benchmark::State& state) {
    LargestSchool school;
    // Two sweeps: the room farthest from a corner, then the room farthest from that one.
    vh::RoomModelBase* corner = school.root->Building().Rooms().front().get();
    vh::RoomModelBase* start = Farthest(*school.root, *corner).first;
    const auto [end, cost] = Farthest(*school.root, *start);
    std::size_t length = 0;
    for (auto _ : state) {
        int32_t found = 0;
        const auto path = vh::NavigationLogic::GetPath<vh::RoomModelBase>(*start, *end, found);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.SetLabel(std::to_string(length) + " rooms, cost " + std::to_string(cost));
}
BENCHMARK(LargestSchoolPathBetweenFarthestRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
