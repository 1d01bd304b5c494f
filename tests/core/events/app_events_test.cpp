/*
 * Checks how events are broadcast to connected handlers and how their arguments keep their types.
 * A broadcast walks the handlers connected when it began, and a handler may itself trigger another
 * event, which runs to its end before the outer walk goes on. Event values and arguments carry
 * their type with them, so reading one as a different type fails where a plain number would match.
 * The provider's state is static and is reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/app_events_provider.h"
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
        // The nested event is not RoomBuilt, so the recursion stops after one level and the late
        // handler is connected once.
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
    // The nested event reaches both handlers before "second" hears RoomBuilt. No "late" entry
    // appears: that handler was connected after the outer snapshot was taken.
    EXPECT_EQ(heard, (std::vector<std::string>{"first RoomBuilt", "first SchoolLevelUp", "second SchoolLevelUp",
                                               "second RoomBuilt"}));
    ASSERT_TRUE(AppEventsProvider::LastEvent());
    // The outer event was recorded before its handlers ran, so the nested one replaced it and is
    // still the last when the outer call returns.
    EXPECT_TRUE(AppEventsProvider::LastEvent()->first.Is(GlobalEvents::SchoolLevelUp));

    heard.clear();
    AppEventsProvider::TriggerEvent(GlobalEvents::PvEWin);
    // The next broadcast takes a new snapshot, which includes the late handler, in order of
    // connection.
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
    // The argument was given as a string literal but is stored as a std::string, so that is the
    // type to ask for.
    EXPECT_EQ(*args[5].If<std::string>(), "token");
    EXPECT_EQ(args[6].Enum<BattleEvents>(), BattleEvents::UnitKilled);
    // The enumeration is part of the stored value; asking for another one yields nothing, not a
    // converted number.
    EXPECT_FALSE(args[6].Enum<MetaEvents>());
    EXPECT_EQ(args[7].RecordAs<std::vector<int>>()->front(), 7);

    // Same number, different enumerations: different events.
    EXPECT_FALSE(EventValue(GlobalEvents::QuestCompleted) == EventValue(MetaEvents::None));
    EXPECT_EQ(EventValue(MetaEvents::TEST).Number(), 20);
}

}  // namespace
}  // namespace vh
