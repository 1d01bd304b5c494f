/*
 * Checks the keyed containers of the player's data: delays, counters, values and dates. They keep
 * their keys in insertion order and share one record layout, a count followed by key and value
 * pairs, in which only the width of the value differs. Delays also raise events as they start and
 * run out, and listeners may add keys while an update is under way. The last test covers the
 * mapping from shop boxes to keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "school_model/meta/game_data_containers.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

TEST(DelaysContainerTest, ADelayStartsAboveZeroAndFinishesOnceWhenItRunsOut) {
    DelaysDataContainer delays;
    std::vector<int> started;
    std::vector<int> finished;
    const ScopedConnection onStart = delays.DelayStartedEvent.Connect([&](int key) { started.push_back(key); });
    const ScopedConnection onFinish = delays.DelayFinishedEvent.Connect([&](int key) { finished.push_back(key); });

    // A delay of 0 is stored and keeps its key, but it counts as neither started nor finished: key
    // 4 appears in Keys and in no event.
    delays.Set(4, 0.0f);
    delays.Set(7, 0.5f);
    delays.Set(9, 3.0f);
    EXPECT_EQ(started, (std::vector<int>{7, 9}));

    delays.Update(0.5f);
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_FLOAT_EQ(delays.Get(7), 0.0f);
    EXPECT_FLOAT_EQ(delays.Get(9), 2.5f);

    // A finished delay stays at 0 and raises nothing again; the last step of a longer one finishes it exactly.
    delays.Update(2.5f);
    delays.Update(1.0f);
    EXPECT_EQ(finished, (std::vector<int>{7, 9}));
    EXPECT_EQ(delays.Keys, (std::vector<int>{4, 7, 9}));
    EXPECT_FLOAT_EQ(delays.Get(9), 0.0f);
}

TEST(DelaysContainerTest, ADelaySetByAFinishingOneIsSteppedInTheSamePass) {
    DelaysDataContainer delays;
    delays.Set(1, 1.0f);
    const ScopedConnection chain = delays.DelayFinishedEvent.Connect([&](int key) {
        if (key == 1) {
            // Set adds to the container while Update is walking it, so Update must not hold
            // iterators or references into it across the event.
            delays.Set(2, 1.5f);
        }
    });
    delays.Update(1.0f);
    // The new key sits past the finished one, and the pass reads the count again before each key.
    EXPECT_FLOAT_EQ(delays.Get(2), 0.5f);
}

TEST(CountersContainerTest, ACounterMissingOnIncrementIsLoggedOnceAndStartsFromZero) {
    test::LogCapture log;
    CountersContainer counters;
    EXPECT_EQ(counters.Inc(GameValue::DailyBox), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Int32 data container doesnt have value with key 1"), std::string::npos)
        << log.Lines()[0];
    EXPECT_EQ(counters.Inc(GameValue::DailyBox), 2);
    // A missing key is treated the same way going down: it is logged, starts from 0 and ends at
    // -1. Keys are reported separately, so the log now has two lines.
    EXPECT_EQ(counters.Dec(GameValue::AssaultWinRate), -1);
    EXPECT_EQ(log.Lines().size(), 2u);

    GameValuesContainer values;
    values.Set(GameValue::AssaultWinRate, 2.7f);
    // The fraction is dropped, not rounded: 2.7 plus 1 is 3.7 and reads as 3. Negative values are
    // cut toward zero as well, so -1.5 below gives -1 and not -2.
    EXPECT_EQ(values.Inc(GameValue::AssaultWinRate), 3);
    EXPECT_EQ(values.GetInt(GameValue::AssaultWinRate), 3);
    values.Set(GameValue::AssaultStatsK, -1.5f);
    EXPECT_EQ(values.GetInt(GameValue::AssaultStatsK), -1);
}

TEST(GameDataContainerTest, TheRecordKeepsInsertionOrderAndReadsRepeatedKeysAsTheyStand) {
    CountersContainer counters;
    Bytes bytes;
    counters.SerializeTo(bytes);
    EXPECT_EQ(ToHex(bytes), "00 00 00 00");

    counters.Set(3, 5);
    counters.Set(1, 6);
    counters.Set(3, 7);  // overwritten in place: the save order stays 3, 1
    bytes.clear();
    counters.SerializeTo(bytes);
    // The count, each key and each value take four bytes with the low byte first, 4 + 2 * 8 = 20
    // in all.
    EXPECT_EQ(ToHex(bytes), "02 00 00 00 03 00 00 00 07 00 00 00 01 00 00 00 06 00 00 00");

    const Bytes twice = Hex({0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x04, 0, 0, 0, 0x01, 0, 0, 0, 0x09, 0, 0, 0});
    CountersContainer read;
    int position = 0;
    read.Deserialize(twice, position);
    EXPECT_EQ(position, 20);
    EXPECT_EQ(read.Keys.size(), 2u);
    // Loading does not merge repeated keys: both entries stay, and the lookup stops at the first,
    // so it finds 4 and not 9.
    EXPECT_EQ(read.Get(1), 4);

    // A count past the entries that follow is a damaged record.
    position = 0;
    // Dropping eight bytes removes one whole entry while the count still says 2.
    EXPECT_THROW(read.Deserialize(Bytes(twice.begin(), twice.end() - 8), position), SerializationError);
}

TEST(GameDataContainerTest, EachKindWritesItsValuesInItsOwnWidthAndReadsThemBack) {
    GameValuesContainer values;
    values.Set(GameValue::AssaultStatsK, 1.5f);
    Bytes bytes;
    values.SerializeTo(bytes);
    EXPECT_EQ(ToHex(bytes), "01 00 00 00 04 00 00 00 00 00 C0 3F");
    // The argument is a position in the record and not a key, as the only key here is 4. The
    // result is the value alone, the last four bytes of the record above.
    EXPECT_EQ(ToHex(values.SerializedValue(0)), "00 00 C0 3F");

    DateTimeDataContainer dates;
    const DateTime opened = DateTime::FromCivil(2027, 1, 31, 12, 0, 0);
    dates.Set(GameDate::LastDailyBoxOpening, opened);
    bytes.clear();
    dates.SerializeTo(bytes);
    ASSERT_EQ(bytes.size(), 16u);  // count, key, and the eight bytes of the date
    DateTimeDataContainer readDates;
    int position = 0;
    readDates.Deserialize(bytes, position);
    EXPECT_EQ(position, 16);
    EXPECT_EQ(readDates.Get(GameDate::LastDailyBoxOpening), opened);

    // A value read on its own stops right after its bytes.
    const Bytes two = Hex({0x00, 0x00, 0x80, 0x3F, 0xFF});
    position = 0;
    EXPECT_EQ(values.DeserializedValue(two, position), 1.0f);
    EXPECT_EQ(position, 4);
}

TEST(GameDataExtensionsTest, ShopBoxesMapOntoTheirDateAndValueKeys) {
    struct Case {
        ShopBoxType box;
        GameDate date;
        GameValue value;
    };
    for (const Case& c : {Case{ShopBoxType::DailyBox, GameDate::LastDailyBoxOpening, GameValue::DailyBox},
                          Case{ShopBoxType::HardBox, GameDate::None, GameValue::None},
                          Case{ShopBoxType::None, GameDate::None, GameValue::None}}) {
        EXPECT_EQ(GameDataExtensions::ToGameDate(c.box), c.date) << EnumName(c.box);
        EXPECT_EQ(GameDataExtensions::ToGameValue(c.box), c.value) << EnumName(c.box);
    }
    // Compared by type as well as value: another enumeration's 1 is not the daily box.
    EXPECT_EQ(GameDataExtensions::ToGameValue(ItemType::Equip), GameValue::None);
    EXPECT_EQ(GameDataExtensions::ToGameDate(GameValue::DailyBox), GameDate::None);
}

}  // namespace
}  // namespace vh
