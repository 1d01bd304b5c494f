/*
 * Checks the shared random generator for repeatable draws, range limits and weighted picks. The
 * tests that draw fix the seed first, so a failure repeats on the next run, and the fixture resets
 * the static state after each test so that no seed leaks into another one. Weighted picks are also
 * tested with a given draw in place of a random one, which makes the boundaries exact.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "core/framework/static_state.h"
#include "core/tools/random.h"

namespace vh {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
};

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 1000));
    }
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
    }
}

TEST_F(RandomTest, IntRangesExcludeTheirMaximum) {
    Random::Seed(7);
    // Equal bounds return that bound although the maximum is otherwise excluded; reversed int
    // bounds throw.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_THROW(Random::Range(3, 1), std::invalid_argument);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Random::Range(0, 1), 0);
        const int r = Random::Range(-2, 3);
        EXPECT_GE(r, -2);
        EXPECT_LT(r, 3);
        seen.insert(r);
        // This span is 2^32 - 1, more than a signed 32-bit difference can hold.
        const int wide = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(wide, INT32_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    Random::Seed(3);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    const RangeFloat range(1.5f, 3.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float r = range.GetRandom();
        EXPECT_GE(r, 1.5f);
        EXPECT_LE(r, 3.0f);
        // Unlike the int version, the float version accepts reversed bounds.
        const float reversed = Random::Range(10.0f, 0.0f);
        EXPECT_GE(reversed, 0.0f);
        EXPECT_LE(reversed, 10.0f);
    }
    // The largest draws convert to 2^31 and give exactly 1: the top of the scale is reachable.
    EXPECT_EQ(static_cast<float>(2147483646) * 4.656613e-10f, 1.0f);
}

TEST_F(RandomTest, WeightedPicksTakeTheFirstWeightThatCoversTheDraw) {
    const std::vector<float> spread{0.0f, 5.0f, 0.0f};
    // The running total after the first weight is 0, which already covers a draw of 0, so even a
    // zero weight can be picked here. Anything above 0 and up to 5 falls to index 1.
    EXPECT_EQ(Random::WeightedIndex(spread, 0.0f), 0);
    for (const float r : {1e-6f, 2.5f, 5.0f}) {
        EXPECT_EQ(Random::WeightedIndex(spread, r), 1) << r;
    }
    const std::vector<float> pair{1.0f, 1.0f};
    // A draw equal to the running total still belongs to that item: 1.0 picks the first of the
    // pair, 1.0001 the second.
    EXPECT_EQ(Random::WeightedIndex(pair, 1.0f), 0);
    EXPECT_EQ(Random::WeightedIndex(pair, 1.0001f), 1);
    EXPECT_EQ(Random::WeightedIndex(pair, 2.5f), 1);  // past the total through rounding: the last
    EXPECT_EQ(Random::WeightedIndex({}, 0.0f), -1);

    Random::Seed(11);
    for (int i = 0; i < 500; ++i) {
        // Index 0 remains possible on a draw of exactly 0, so only the last index is ruled out:
        // the total of 5 is already covered by index 1.
        EXPECT_NE(Random::GetRandomItemIndex(spread), 2);
    }
    const std::vector<RandomizedByWeightWrapper> none;
    EXPECT_EQ(Random::GetRandomItemIndex(none), -1);
    EXPECT_EQ(Random::GetRandomItem(none).RandomWeight(), 0.0f);
    EXPECT_EQ(Random::RandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(Random::RandomValue(std::vector<int>{9}), 9);
}

}  // namespace
}  // namespace vh
