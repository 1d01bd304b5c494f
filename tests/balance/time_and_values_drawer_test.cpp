/*
 * Checks how the drawer turns seconds into short duration texts and large counts into rounded ones
 * with a suffix. The callbacks behind those texts are static, so what one test installs would
 * reach the next; the fixture takes them out again and resets the static state around each test.
 * One test installs its own language, text and number callbacks and counts the lookups, which
 * shows when the drawer reads its texts and when it reuses those it already holds.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "balance/localization/time_and_values_drawer.h"
#include "core/framework/static_state.h"

namespace vh {
namespace {

class TimeAndValuesDrawerTest : public ::testing::Test {
protected:
    // The localization's tests leave their texts installed in the drawer.
    void SetUp() override { ResetStaticState(); }
    // A test's callbacks capture its locals by reference, so they must be gone before another test
    // asks for a text.
    void TearDown() override {
        TimeAndValuesDrawer::SetTexts({});
        ResetStaticState();
    }
};

// 90061 is 86400 + 3600 + 60 + 1, one of each unit, and the two largest are shown. Without zeros
// an empty unit is skipped, so 86405 gives days and seconds; with zeros the unit right after the
// first is shown even when empty. Fractions round up before the split, which makes 59.2 a full
// minute.
TEST_F(TimeAndValuesDrawerTest, DurationsShowAtMostTwoUnits) {
    struct Case {
        float seconds;
        bool zeros;
        std::string text;
    };
    for (const auto& [seconds, zeros, text] : {
             Case{90061, false, "1d 1h"},
             Case{90061, true, "1d 1h"},
             Case{86400, false, "1d"},
             Case{86400, true, "1d 0h"},
             Case{180, false, "3m"},
             Case{180, true, "3m 0s"},
             Case{0, false, "0s"},
             Case{0, true, "0s"},
             Case{-90, false, "-1m -30s"},
             Case{86405, false, "1d 5s"},
             Case{7230, false, "2h 30s"},
             Case{0.1f, false, "1s"},
             Case{59.2f, false, "1m"},
         }) {
        EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(seconds, zeros), text) << seconds << " " << zeros;
    }
    const TimeInfo split(90061);
    EXPECT_EQ((std::vector{split.Days(), split.Hours(), split.Minutes(), split.Seconds()}), (std::vector{1, 1, 1, 1}));
}

TEST_F(TimeAndValuesDrawerTest, RoundedCountsFollowTheLocaleAndKeepStaleSuffixes) {
    Language language = Language::En;
    int lookups = 0;
    TimeAndValuesDrawer::SetTexts({
        [&] { return language; },
        [&](Token token) {
            ++lookups;
            return fmt::format("{}{}", language == Language::Ru ? "ru_" : "", EnumName(token));
        },
        [&](float value) {
            std::string text = fmt::format("{:.2f}", value);
            if (language == Language::Ru) {
                text[text.find('.')] = ',';
            } else if (text.size() > 6) {
                // "1000.00" has 7 characters, so the comma goes in at 7 - 6 = 1 and gives
                // "1,000.00".
                text.insert(text.size() - 6, ",");  // enough grouping for these cases
            }
            return text;
        },
    });
    // The suffixes stay the built-in ones until a duration text is made.
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(1500), "1.5k");
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(5.0f), "5ss");
    // The first duration text reads all seven texts at once, the suffixes among them.
    EXPECT_EQ(lookups, 7);
    (void)TimeAndValuesDrawer::GetTimeStr(5.0f);
    EXPECT_EQ(lookups, 7);  // same language: nothing read again

    struct Case {
        int value;
        std::string text;
    };
    for (const auto& [value, text] :
         {Case{999, "999"}, Case{-5000, "-5000"}, Case{1000, "1suffix_k"}, Case{12345, "12.35suffix_k"},
          Case{999999, "1,000suffix_k"}, Case{1000000, "1suffix_m"}, Case{2147483647, "2.15suffix_b"}}) {
        // Values below 1000, negative ones included, stay whole. 999999 becomes 999.999, rounds to
        // 1,000.00 and loses its zeros, but keeps the k chosen before the rounding.
        EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(value), text) << value;
    }
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(1999.9f), "2suffix_k");

    // A new language reaches the suffixes through the next duration text, which reads the seven
    // texts again.
    language = Language::Ru;
    (void)TimeAndValuesDrawer::GetTimeStr(5.0f);
    EXPECT_EQ(lookups, 14);
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(1500), "1,5ru_suffix_k");
}

// The old form keeps three digits at the most and writes a comma with no callbacks installed.
TEST_F(TimeAndValuesDrawerTest, OldRoundingCutsDigits) {
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{
             {999, "999"}, {1234, "1,23k"}, {12345, "12,3k"}, {123456, "123k"}, {1234567, "1,23m"}}) {
        EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStrOld(value), text);
    }
}

}  // namespace
}  // namespace vh
