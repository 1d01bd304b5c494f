#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/app_events_provider.h"
#include "school_model/meta/global_model.h"
#include "core/framework/static_state.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class AppEventsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
    test::LogCapture log;
};

TEST_F(AppEventsTest, BroadcastsWalkASnapshotAndNest) {
    std::vector<std::string> heard;
    Owned owner;
    AppEventsProvider::Action().Connect(owner, [&](const EventValue& type, const EventArgs&) {
        heard.push_back(fmt::format("first {}", type.Name()));
        if (type.Is(MetaEvents::RoomBuilt)) {
            AppEventsProvider::TriggerEvent(GlobalEvents::SchoolLevelUp);
            AppEventsProvider::Action().Connect(owner, [&](const EventValue& inner, const EventArgs&) {
                heard.push_back(fmt::format("late {}", inner.Name()));
            });
        }
    });
    AppEventsProvider::Action().Connect(owner, [&](const EventValue& type, const EventArgs&) {
        heard.push_back(fmt::format("second {}", type.Name()));
    });

    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt, {int32_t{1}});
    EXPECT_EQ(heard, (std::vector<std::string>{"first RoomBuilt", "first SchoolLevelUp", "second SchoolLevelUp",
                                               "second RoomBuilt"}));
    ASSERT_TRUE(AppEventsProvider::LastEvent());
    EXPECT_TRUE(AppEventsProvider::LastEvent()->first.Is(GlobalEvents::SchoolLevelUp));

    heard.clear();
    AppEventsProvider::TriggerEvent(GlobalEvents::PvEWin);
    EXPECT_EQ(heard, (std::vector<std::string>{"first PvEWin", "second PvEWin", "late PvEWin"}));
}

struct Room final : Owned {
    int level = 3;
};

TEST_F(AppEventsTest, ArgumentsKeepTheirKinds) {
    Room room;
    const EventArgs args{room,
                         uint8_t{2},
                         int32_t{2},
                         1.5f,
                         true,
                         "token",
                         BattleEvents::UnitKilled,
                         EventArg::Record(std::vector<int>{7})};
    EXPECT_EQ(args[0].Object<Room>()->level, 3);
    EXPECT_NE(args[1].If<uint8_t>(), nullptr);
    EXPECT_EQ(args[1].If<int32_t>(), nullptr);  // a byte is not an int
    EXPECT_EQ(*args[2].If<int32_t>(), 2);
    EXPECT_EQ(*args[3].If<float>(), 1.5f);
    EXPECT_TRUE(*args[4].If<bool>());
    EXPECT_EQ(*args[5].If<std::string>(), "token");
    EXPECT_EQ(args[6].Enum<BattleEvents>(), BattleEvents::UnitKilled);
    EXPECT_FALSE(args[6].Enum<MetaEvents>());
    EXPECT_EQ(args[7].RecordAs<std::vector<int>>()->front(), 7);

    // Same number, different enumerations: different events.
    EXPECT_FALSE(EventValue(GlobalEvents::QuestCompleted) == EventValue(MetaEvents::None));
    EXPECT_EQ(EventValue(MetaEvents::TEST).Number(), 20);
}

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

TEST_F(AppEventsTest, SchoolExperienceRaisesTheLevelAtMostOncePerEvent) {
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
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt);
    EXPECT_EQ(progress->level, 3);
    EXPECT_EQ(progress->exp, 47);  // still accumulating at the top
    EXPECT_EQ(levelUps, 2);
}

TEST_F(AppEventsTest, AnnihilationPrestigeRoundsHalvesToEven) {
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(0.5f, 5), 2);
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(0.5f, 7), 4);
    EXPECT_EQ(GlobalModel::AnnihilationPrestige(1.25f, 4), 5);
}

}  // namespace
}  // namespace vh
