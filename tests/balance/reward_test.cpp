/*
 * Checks how a short text becomes a typed reward, when a reward counts as nothing, and which
 * rewards the filter lets through. Parsing needs no loaded balance, so the first cases run without
 * one. Unit rewards are resolved by name through the prototypes, so the last case holds a
 * FixtureBalance.
 */
#include <gtest/gtest.h>

#include "balance/balance_fixture.h"
#include "balance/rewards/rewards_filter.h"

namespace vh {
namespace {

TEST(Reward, TextsParseIntoTheirKinds) {
    struct Case {
        const char* text;
        RewardType type;
        CurrencyType currency;
        int value;
        const char* strValue;
    };
    // A unit text with a number is split: unit_Hero_2 gives the value 2 and the lower-case name
    // hero. Without a number the capital stays. unit_Hero_02 also reads as 2 but keeps its suffix
    // in the name. A capital in the unit prefix still gives the Unit kind, but the text is then
    // kept whole and the value is 0.
    const Case cases[] = {
        {"soft_100", RewardType::Currency, CurrencyType::Soft, 100, "soft_100"},
        {"Hard_5", RewardType::Currency, CurrencyType::Hard, 5, "Hard_5"},
        {"soft", RewardType::Currency, CurrencyType::Soft, 0, "soft"},
        {"none_5", RewardType::Currency, CurrencyType::None, 5, "none_5"},
        {"unit_Hero", RewardType::Unit, CurrencyType::None, 0, "Hero"},
        {"unit_Hero_2", RewardType::Unit, CurrencyType::None, 2, "hero"},
        {"unit_Hero_02", RewardType::Unit, CurrencyType::None, 2, "hero_02"},
        {"Unit_Hero_2", RewardType::Unit, CurrencyType::None, 0, "Unit_Hero_2"},
        {"item_equip_12", RewardType::Item, CurrencyType::None, 0, "item_equip_12"},
        {"custom_3", RewardType::Custom, CurrencyType::None, 3, "custom_3"},
        {"custom", RewardType::Custom, CurrencyType::None, 0, "custom"},
        {"gibberish_4", RewardType::None, CurrencyType::None, 0, ""},
        {"", RewardType::None, CurrencyType::None, 0, ""},
    };
    for (const Case& c : cases) {
        const Reward reward(c.text);
        EXPECT_EQ(reward.Type, c.type) << c.text;
        EXPECT_EQ(reward.CurrencyType, c.currency) << c.text;
        EXPECT_EQ(reward.Value, c.value) << c.text;
        EXPECT_EQ(reward.StrValue, c.strValue) << c.text;
    }
    EXPECT_EQ(Reward("gibberish").ToString(), "None reward()");
}

TEST(Reward, ItemsAreBuiltFromThreePartsAndHighIdsAreNothing) {
    const Reward equip("item_equip_12");
    // The item is dereferenced right after, so a null must end the test here.
    ASSERT_NE(equip.Item(), nullptr);
    EXPECT_EQ(equip.Item()->Type, ItemType::Equip);
    EXPECT_EQ(equip.Item()->Id, 12);
    EXPECT_EQ(equip.Item()->Count, 1);
    EXPECT_EQ(Reward("item_box_3").Item()->Type, ItemType::Box);

    // A fourth part means no item is built, yet the reward does not count as nothing. Callers
    // therefore have to check both.
    const Reward fourParts("item_equip_12_x");
    EXPECT_EQ(fourParts.Item(), nullptr);
    EXPECT_FALSE(fourParts.IsNothing());
    // The limit lies between 9999 and 10000: ids from 10000 up are nothing, and 9999 is still a
    // real reward.
    EXPECT_TRUE(Reward("item_equip_10000").IsNothing());
    EXPECT_FALSE(Reward("item_equip_9999").IsNothing());
}

TEST(Reward, UnitRewardsResolveThroughThePrototypes) {
    test::FixtureBalance balance;
    EXPECT_TRUE(Reward("unit_nothing").IsNothing());
    EXPECT_FALSE(Reward("unit_geek").IsNothing());
    EXPECT_FALSE(Reward("unit_nobody").IsNothing());  // no prototype: not nothing either
    EXPECT_NE(UnitPrototype::Get("GEEK"), nullptr);
    EXPECT_NE(UnitPrototype::Get("unit_Geek"), nullptr);
    EXPECT_EQ(UnitPrototype::Get("UNIT_GEEK"), nullptr);  // only the lower-case prefix is dropped

    const std::vector<Reward> rewards = {Reward("soft_5"), Reward("unit_nothing"), Reward("unit_geek_1"),
                                         Reward("unit_bully_1"), Reward("custom_2")};
    // With no hook set, only unit_nothing is dropped, which leaves four of the five.
    EXPECT_EQ(RewardsFilter::Filter(rewards).size(), 4u);
    // The hook gets the bare unit name and returns whether to keep it. Dropping bully leaves soft,
    // geek and custom, in their old order.
    RewardsFilter::UnitsFilter = [](const std::string& name) { return name != "bully"; };
    const auto kept = RewardsFilter::Filter(rewards);
    // The hook is static. It is removed before the assertion below, which could leave the test
    // early and let the hook reach other cases.
    RewardsFilter::UnitsFilter = nullptr;
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].StrValue, "geek");
    EXPECT_EQ(kept[2].Type, RewardType::Custom);
}

}  // namespace
}  // namespace vh
