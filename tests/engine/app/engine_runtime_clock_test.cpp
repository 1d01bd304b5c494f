/*
 * Drives a runtime without a display through known stretches of time and checks its clocks, then
 * checks that one data folder serves one runtime at a time. Both tests build their options with
 * Headless, whose fixed starting clock makes the wall time predictable to the second. The tests
 * move time themselves, with RunFrames and Away.
 */
#include <gtest/gtest.h>

#include "engine/app/engine_runtime.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/world.h"
#include "support/engine/temp_folder.h"

namespace {

vh::RuntimeOptions Headless(const vh::test::TempFolder& folder) {
    vh::RuntimeOptions options;
    options.driven = true;
    options.display = false;
    options.dataDir = folder.File("data");
    options.contentRoot = folder.File("content");
    options.clock = "2027-01-31T12:00:00";
    options.echoErrors = false;
    return options;
}

// What the driver's `step 1` and `away` rest on.
TEST(EngineRuntimeClock, OneDrivenSecondAndAnAbsence) {
    vh::test::TempFolder folder;
    std::string failure;
    auto runtime = vh::EngineRuntime::Create(Headless(folder), &failure);
    ASSERT_NE(runtime, nullptr) << failure;
    vh::World& world = runtime->GetWorld();
    for (float scale : {1.0f, 0.0f}) {
        world.SetTimeScale(scale);
        const vh::FrameTime before = world.Time();
        runtime->RunFrames(60);
        EXPECT_EQ(world.Time().frame - before.frame, 60u);
        EXPECT_NEAR(world.Time().realTime - before.realTime, 1.0, 1e-9);
        EXPECT_NEAR(world.Time().time - before.time, scale, 1e-9);
    }
    runtime->Away(3600);
    // Both passes count, the one at scale 0 too, as the wall clock follows real time: 12:00:00
    // plus two seconds of frames plus 3600 seconds away is 13:00:02.
    EXPECT_EQ(vh::WallClock::Format(runtime->Clock().Now(world.Time())), "2027-01-31T13:00:02");
    EXPECT_TRUE(world.Focused());
}

TEST(EngineRuntimeClock, ASecondCopyOnTheSameDataFolderIsRefused) {
    vh::test::TempFolder folder;
    std::string failure;
    // Has to stay alive while the second Create runs, as the refusal depends on a copy still
    // running.
    auto first = vh::EngineRuntime::Create(Headless(folder), &failure);
    ASSERT_NE(first, nullptr) << failure;
    EXPECT_EQ(vh::EngineRuntime::Create(Headless(folder), &failure), nullptr);
    EXPECT_EQ(failure, "another copy of the game is already running on the data folder " + folder.File("data"));
}

}  // namespace
