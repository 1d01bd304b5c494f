/*
 * Checks how tokens, numbers, durations and spec modifiers turn into shown text, and how offer
 * dates are parsed. Cases that need the fixture texts hold a FixtureTexts, which also picks the
 * language; ApplyLanguage can then switch it in the middle of a case without a new load. The
 * formatter and the date parser take all they need as arguments and run without texts.
 */
#include <gtest/gtest.h>

#include "balance/balance_fixture.h"
#include "balance/global/offer_config.h"
#include "balance/localization/time_and_values_drawer.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

TEST(Localization, TokensFindTheirTextsAndValuesFillThePlaceholders) {
    test::FixtureTexts texts(Language::En);
    EXPECT_EQ(Localization::Localized("two_values", 5, 7), "5 and 7");
    // Letter case does not matter for finding a token. A placeholder without a value stays as ##,
    // and a value without a placeholder, as in the next line, is dropped.
    EXPECT_EQ(Localization::Localized("TWO_VALUES", 5), "5 and ##");
    EXPECT_EQ(Localization::Localized("two_values", 1, 2, 3), "1 and 2");
    // An unknown token comes back exactly as it was written, capitals included.
    EXPECT_EQ(Localization::Localized("Foo_Bar"), "Foo_Bar");
    EXPECT_EQ(Localization::Localized(Token::empty), "");
    EXPECT_EQ(Localization::Localized("only_ru"), "only_ru");  // a missing translation shows the token
    EXPECT_EQ(Localization::Localized("quest_build"), "Build");
    EXPECT_EQ(Localization::Localized("hard_price", 1234.5f), "Price: <sprite name=hard> 1,234.5");
    EXPECT_EQ(Localization::Localized("capital_marker"), "$Hard");
    EXPECT_EQ(Localization::Localized(UnitType::Geek), "unit_Geek");
    // DodgeWithCat goes by the token of Dodge, so no separate description is looked up for it.
    EXPECT_EQ(Localization::ToDescriptionToken(Npc::DodgeWithCat), "npc_Dodge_desc");
    EXPECT_EQ(Localization::ToDescriptionToken(AbilityType::Heal), "ability_Heal_desc");
    EXPECT_EQ(Localization::Localized(BattleSpecs::Hit), "Hit");

    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(Localization::Localized("two_values", 0.5f, 7), "0,5 и 7");
    EXPECT_EQ(Localization::Localized("hard_price", 1234.5f), "Цена: <sprite name=hard> 1\u00A0234,5");
}

TEST(Localization, SpecLinesShowSignAndWholePart) {
    test::FixtureTexts texts(Language::En);
    // The fraction is cut off, not rounded, so -5.7 shows as -5 and not -6.
    EXPECT_EQ(Localization::Localized(BattleSpecsModifier(BattleSpecs::Damage, -5.7f), TextColorType::None),
              "Damage -5");
    Localization::ColorTagSource = [](TextColorType) { return std::string("<color=#FF0000>"); };
    EXPECT_EQ(Localization::Localized(BattleSpecsModifier(BattleSpecs::Hit, 3.0f), TextColorType::Gold),
              "Hit<color=#FF0000> +3</color>");
    // The hook is static, so it is taken out again before it can colour later texts.
    Localization::ColorTagSource = nullptr;
    // Power is left out, but the line break after the line before it stays.
    EXPECT_EQ(Localization::Localized(BattleSpecsModifiers{{BattleSpecs::Hit, 1}, {BattleSpecs::Power, 2}},
                                      TextColorType::None),
              "Hit +1\n");
}

TEST(Localization, RepeatedTokensKeepTheFirstText) {
    test::LogCapture log;
    LocalizationsContainer texts;
    texts.Localization = {{"Same", {"a", "a"}}, {"same", {"b", "b"}}};
    // OnParsed builds the dictionaries that the lookups read. "Same" and "same" fold into one key
    // there; the first row's text stays and the second row costs one warning.
    texts.OnParsed();
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
    EXPECT_EQ(texts.GetDictionary(Language::En).at("same"), "a");
    EXPECT_EQ(texts.Get("same", Language::Ru), "a");
    EXPECT_EQ(texts.Get("loading", Language::Ru), "loading");
}

TEST(Localization, NumbersFollowTheLanguage) {
    // The language is an argument here, so the current one plays no part. Russian uses a comma for
    // the fraction and a no-break space between thousands.
    EXPECT_EQ(NumberText::Format(1234.5f, Language::En), "1,234.5");
    EXPECT_EQ(NumberText::Format(1234.5f, Language::Ru), "1\u00A0234,5");
    EXPECT_EQ(NumberText::Format(-1234567.0, Language::En), "-1,234,567");
    EXPECT_EQ(NumberText::Format(12.0f, Language::Ru), "12");
}

TEST(Localization, DurationsAndCountsUseTheTexts) {
    test::FixtureTexts texts(Language::En);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and only the two largest units are
    // shown.
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(90061), "1d 1h");
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(86400, true), "1d 0h");
    // Each part carries its own sign: -90 seconds are -1 minute and -30 seconds.
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(-90), "-1m -30s");
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(1500), "1.5k");
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(12345), "12.35k");
    // 999.999 thousand rounds up to 1,000 but keeps the k: the unit is not chosen again after
    // rounding.
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(999999), "1,000k");
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(2147483647), "2.15b");
    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(TimeAndValuesDrawer::GetRoundedValueStr(1500), "1,5k");
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(90061), "1д 1ч");
}

TEST(OfferDates, OneFixedFormOrNeverOffered) {
    const auto moment = OfferConfig::ParseDate("2027-03-01 10:00");
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(*moment, DateTime::FromCivil(2027, 3, 1, 10, 0));
    EXPECT_TRUE(OfferConfig::ParseDate("2027-03-01").has_value());
    EXPECT_TRUE(OfferConfig::ParseDate("2027-03-01 10:00:30").has_value());
    // Other orders and separators, a day the calendar lacks, parts without a leading zero and an
    // empty text are all refused, not guessed at.
    for (const char* bad : {"03/01/2027", "01.03.2027", "2027-02-30", "2027-3-1", "2027-03-01T10:00", ""}) {
        EXPECT_FALSE(OfferConfig::ParseDate(bad).has_value()) << bad;
    }

    test::LogCapture log;
    OfferConfig offer;
    // A date in another form does not throw: it makes the dates invalid and logs one error, and
    // the rewards are still parsed.
    offer._endDate = "03/01/2027";
    offer._rewardsRaw = {"hard_5", "", "soft_3"};
    offer.OnParsed();
    EXPECT_FALSE(offer.DatesAreValid());
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    // The empty text between the two rewards is skipped, so three raw entries give two rewards.
    EXPECT_EQ(offer.Rewards.size(), 2u);
    EXPECT_FALSE(offer.HasStartDate());
    EXPECT_EQ(offer.StartDate(), DateTime{});
    EXPECT_EQ(offer.StoreTokenName(), "offer.");
}

}  // namespace
}  // namespace vh
