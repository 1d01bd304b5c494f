#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/shell/game_log_sink.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "base/logging/debug.h"
#include "school_model/building/building_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "support/rules/log_capture.h"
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
        test::LogCapture written;
        const auto sink = std::make_shared<GameLogSink>(false, Debug::Logger().Sink());
        Debug::SetSink(sink);

        building.BuildRoom(RoomType::Entrance, 0, 0, RoomSize::Small, 1, false);
        const auto training = building.BuildRoom(RoomType::BattleTraining, 0, 2, RoomSize::Small, 0, false);
        training->WaitDuration(std::nullopt, 0.0f);
        ASSERT_EQ(training->StoredLevel(), 1);
        // The room took its places when placed and again on completion: the warning is written, not gathered.
        EXPECT_EQ(written.CountStartingWith("[Warning]"), 1u);
        EXPECT_TRUE(sink->Take().empty());

        Debug::LogWarning("a room lost its places");
        EXPECT_EQ(sink->Take().size(), 1u);
        Debug::SetSink(sink->Previous());
    }
    ResetStaticState();
}

}  // namespace
}  // namespace vh
