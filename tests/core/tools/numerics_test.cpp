/*
 * Pins the edge behaviour of the number helpers against fixed literals. A table of spellings goes
 * through the text parser, checking both the success flag and the value left behind, while the
 * other tests call the percentage type and the float and int helpers with inputs that overflow,
 * cross their limits or are not a number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "core/tools/numerics.h"

namespace vh {
namespace {

TEST(FloatParser, ReadsTheSameOnEveryDevice) {
    struct Case {
        std::string text;
        bool ok;
        float value;
    };
    // Comma and dot both work as the decimal mark, but "1.234,5" mixes them and is refused. The
    // no-break space literal is split because its hex escape would otherwise swallow the zeros
    // that follow.
    for (const auto& [text, ok, expected] : {
             Case{"1,5", true, 1.5f},
             Case{"1.5", true, 1.5f},
             Case{"1 000,25", true, 1000.25f},
             Case{"1\xC2\xA0"
                  "000,25",
                  true, 1000.25f},
             Case{"2e3", true, 2000.0f},
             Case{" -0.5\t", true, -0.5f},
             Case{"+7", true, 7.0f},
             Case{".5", true, 0.5f},
             Case{"1.234,5", false, 0.0f},
             Case{"", false, 0.0f},
             Case{"abc", false, 0.0f},
             Case{"inf", false, 0.0f},
             Case{"0x10", false, 0.0f},
             Case{"1e", false, 0.0f},
         }) {
        // Starting at 99 proves that a refused text writes 0 instead of leaving the caller's value
        // alone.
        float value = 99.0f;
        EXPECT_EQ(FloatParser::TryParse(text, value), ok) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(Percentage, StaysWithinZeroAndAHundred) {
    EXPECT_EQ(Percentage(150).Value(), 100.0f);
    EXPECT_EQ(Percentage(-3).Value(), 0.0f);
    Percentage p;
    p.SetValue(100.5f);
    EXPECT_EQ(p.Value(), 100.0f);
    EXPECT_EQ((Percentage(30) + Percentage(90)).Value(), 100.0f);
    EXPECT_EQ((Percentage(30) - Percentage(90)).Value(), 0.0f);
    // The raw values are multiplied, so 50 * 50 = 2500 is capped at 100. Division is the plain
    // quotient too: 25 / 100 gives 0.25, and 30 / 0 is infinity, capped at 100.
    EXPECT_EQ((Percentage(50) * Percentage(50)).Value(), 100.0f);
    EXPECT_EQ((Percentage(25) / Percentage(100)).Value(), 0.25f);
    EXPECT_EQ((Percentage(30) / Percentage(0)).Value(), 100.0f);
    // 0 / 0 is NaN and passes through the limits unchanged. Equals treats it as equal to itself,
    // while == keeps the float rule.
    const Percentage nan = Percentage(0) / Percentage(0);
    EXPECT_TRUE(std::isnan(nan.Value()));
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_FALSE(nan == nan);
}

TEST(MathExtensionMethods, EdgeRules) {
    EXPECT_TRUE(MathExtensionMethods::EqualTo(1.0f, 1.0000005f));
    // A difference exactly as large as the tolerance no longer counts as equal.
    EXPECT_FALSE(MathExtensionMethods::EqualTo(0.0f, 1e-6f, 1e-6f));
    EXPECT_EQ(MathExtensionMethods::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(MathExtensionMethods::Abs(-5), 5);
    EXPECT_EQ(MathExtensionMethods::Clamp(4.0f, 5.0f, 3.0f), 3.0f);  // the maximum first
    EXPECT_EQ(MathExtensionMethods::Clamp(2.0f, 5.0f, 3.0f), 5.0f);
    EXPECT_EQ(MathExtensionMethods::IncInRange(0.8f, 0.5f), 1.0f);
    EXPECT_EQ(MathExtensionMethods::IncInRange(-0.8f, -0.5f), -1.0f);
    EXPECT_EQ(MathExtensionMethods::Positiveness(0.0f), 1);
    EXPECT_TRUE(MathExtensionMethods::SamePositiveness(0, 5));
    EXPECT_FALSE(MathExtensionMethods::SamePositiveness(-1, 0));
    EXPECT_FALSE(MathExtensionMethods::SamePositiveness(NAN, 1.0f));
    EXPECT_EQ(MathExtensionMethods::FloorToInt(-1.5f), -2);
    EXPECT_EQ(MathExtensionMethods::CeilToInt(-1.5f), -1);
    EXPECT_EQ(MathTools::Min(3, 3), 3);
}

}  // namespace
}  // namespace vh
