/*
 * Sends app events through the static AppEventsProvider and checks what GlobalModel makes of them
 * in experience and levels, with a fake progress store that holds plain numbers. An event named in
 * the model's table adds its experience, and a level-up comes back as an event that can earn
 * experience itself. The provider is shared between tests, so the fixture resets the static state
 * after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/app_events_provider.h"
#include "core/framework/static_state.h"
#include "school_model/meta/global_model.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class GlobalModelTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
    test::LogCapture log;
};

// This enum sits in an unnamed namespace, so GlobalModel cannot refer to the type. What makes
// HiddenTask earn 0 and Daily earn 4 has to travel inside the event argument.
enum class QuestType : int32_t { None = 0, Daily = 1, Task = 2, Achievement = 3, HiddenTask = 4 };
VH_ENUM(QuestType, None, Daily, Task, Achievement, HiddenTask);

struct FakeProgress final : ISchoolProgress {
    int exp = 0;
    int level = 1;
    int maxLevel = 3;
    int AddSchoolExp(int add) override { return exp += add; }
    void SpendSchoolExp(int spend) override { exp -= spend; }
    [[nodiscard]] int SchoolLevel() const override { return level; }
    void IncreaseSchoolLevel() override { ++level; }
    [[nodiscard]] int NextLevelRequiredExp() const override { return 10 * level; }
    [[nodiscard]] int MaxSchoolLevel() const override { return maxLevel; }
};

TEST_F(GlobalModelTest, SchoolExperienceRaisesTheLevelAtMostOncePerEvent) {
    auto progress = std::make_shared<FakeProgress>();
    GlobalModel model(progress, {{"RoomBuilt", 25}, {"QuestCompleted", 4}, {"SchoolLevelUp", 1}, {"RoomBuilt", 99}});
    model.Start();
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);  // the repeated name: the first counts
    int levelUps = 0;
    Owned listener;
    AppEventsProvider::Action().Connect(listener, [&](const EventValue& type, const EventArgs&) {
        levelUps += type.Is(GlobalEvents::SchoolLevelUp) ? 1 : 0;
    });

    AppEventsProvider::TriggerEvent(MetaEvents::CamFocused);
    EXPECT_EQ(progress->exp, 0);

    // 25 against a requirement of 10: one level, and the level-up itself earns 1.
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);
    EXPECT_EQ(progress->level, 2);
    EXPECT_EQ(progress->exp, 16);
    EXPECT_EQ(levelUps, 1);

    EXPECT_EQ(model.GetExpByAction(GlobalEvents::QuestCompleted, {QuestType::HiddenTask}), 0);
    EXPECT_EQ(model.GetExpByAction(GlobalEvents::QuestCompleted, {QuestType::Daily}), 4);

    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);  // 41 >= 20: level 3, the last
    // The event before this one left 41 - 20 + 1 = 22. This one brings 47, more than the 30 that
    // level 3 asks for, but nothing is spent because MaxSchoolLevel is 3.
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);
    EXPECT_EQ(progress->level, 3);
    EXPECT_EQ(progress->exp, 47);  // still accumulating at the top
    EXPECT_EQ(levelUps, 2);
}

TEST_F(GlobalModelTest, AnnihilationPrestigeRoundsHalvesToEven) {
    // 0.5 * 5 is 2.5 and goes down to 2, while 3.5 goes up to 4. Rounding halves up would give 3
    // here, and truncating would give 3 on the next line.
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(0.5f, 5), 2);
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(0.5f, 7), 4);
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(1.25f, 4), 5);
}

}  // namespace
}  // namespace vh
