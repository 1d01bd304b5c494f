#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <optional>

#include "app/shell/game_log_sink.h"
#include "base/logging/error_sink.h"
#include "base/logging/log.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "base/logging/debug.h"
#include "school_model/building/building_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

TEST(GameLogSinkTest, FinishingAJobRoomWarnsByDesignAndGathersNoFault) {
    ResetStaticState();
    {
        test::SchoolBalance balance;
        Models::Add<JobRooms>();
        Models::Add<Queues>();
        BuildingModelBase building;
        std::vector<std::string> written;  // every line of the one log, the game's among them
        const int all = Log::AddSink([&](LogLevel, std::string_view line) { written.emplace_back(line); });
        ErrorSink errors;
        GameLogSink::Watch(errors, false);

        building.BuildRoom(RoomType::Entrance, 0, 0, RoomSize::Small, 1, false);
        const auto training = building.BuildRoom(RoomType::BattleTraining, 0, 2, RoomSize::Small, 0, false);
        training->WaitDuration(std::nullopt, 0.0f);
        ASSERT_EQ(training->StoredLevel(), 1);
        // The room took its places when placed and again on completion: the warning is written, not gathered.
        EXPECT_EQ(std::ranges::count_if(written, [](const std::string& line) { return line.starts_with("[Warning]"); }),
                  1);
        EXPECT_TRUE(errors.Take().empty());

        // Any other warning or error of the game, and the engine's own error lines, are faults.
        Debug::LogWarning("a room lost its places");
        Debug::LogError("a unit lost its room");
        Log::Error("Sprite don't fount: {0}", "roof");
        Log::Info("a plain line");
        EXPECT_EQ(errors.Take().size(), 3u);
        Log::RemoveSink(all);
    }
    ResetStaticState();
}

}  // namespace
}  // namespace vh
