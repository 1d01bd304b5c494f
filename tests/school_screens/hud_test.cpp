/*
 * Checks the school HUD by changing the game data, letting the HUD react and reading back what it
 * shows. A typical counter test calls AddCurrency() to change the balance, CurrencyChanged() to
 * have the HUD redraw, and Count() to let time pass so the number can run to its new value. The
 * steps keep that order, since a counter starts from the number it shows at the moment of the
 * redraw. Expected amounts are mostly built on the balance read at the start of a test, not on
 * fixed numbers. Badges, item groups and the player's name are driven by direct calls on the HUD
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balance/localization/time_and_values_drawer.h"
#include "presentation/gui/badge_notification.h"
#include "school_client/building/building_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/school_hud_fixture.h"

namespace vh {
namespace {

class SchoolHud : public test::SchoolHudTest {
protected:
    // Reaches the wanted total by adding the difference, so a test need not know where the
    // builders start: from 1, asking for 2 adds 1. A lower total than the present one makes the
    // added amount negative.
    void SetBuildersTotal(int total) {
        Currency& builders = meta->Data().GetCurrencyObj(CurrencyType::Builder);
        builders.Add(total - static_cast<int>(builders.Total()), CurrencySource::Earned);
    }
};

TEST_F(SchoolHud, HasEveryCounterAndBadgeOfTheLayout) {
    for (const CurrencyType type :
         {CurrencyType::Builder, CurrencyType::Food, CurrencyType::Soft, CurrencyType::Hard, CurrencyType::SchoolExp}) {
        EXPECT_NE(Counter(type).ShopButton(), nullptr) << EnumName(type) << " has its shop button";
    }
    std::vector<BadgeNotificationType> types;
    for (const BadgeNotification* badge : hud->Badges()) {
        types.push_back(badge->Type());
    }
    // The size of 5 together with the five lookups below proves that each type has exactly one
    // badge: a duplicate or a stranger would push one of them out.
    EXPECT_EQ(types.size(), 5u);
    for (const BadgeNotificationType type :
         {BadgeNotificationType::CompletedQuests, BadgeNotificationType::AvailableRooms,
          BadgeNotificationType::DailyReward, BadgeNotificationType::UnitsActions, BadgeNotificationType::Shop}) {
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << EnumName(type);
    }
}

TEST_F(SchoolHud, BuildersReadFreeOverTotalAndNeverCount) {
    SetBuildersTotal(2);
    const auto room = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
    // The wait keeps a builder on the room, which leaves 2 - 1 = 1 free for the text below. No
    // Count() follows the redraw, so the text must be final straight away.
    room->WaitDuration(100.0f, 100.0f);
    ASSERT_EQ(meta->BuildersBusy(), 1);
    hud->RedrawCurrency(*meta, true);
    EXPECT_EQ(Counter(CurrencyType::Builder).StrValue(), "1 / 2") << "shown at once, not counted";
}

TEST_F(SchoolHud, ALockedCurrencysCounterIsHiddenYetHoldsTheAmount) {
    ASSERT_FALSE(meta->Data().IsUnlockedCurrency(CurrencyType::Food)) << "a new school has not found food yet";
    // The amount must not be 0, or the later check of Value() could pass on a counter that was
    // never written.
    ASSERT_GT(meta->Data().GetCurrency(CurrencyType::Food), 0);
    CurrencyChanged();
    MetaHUDCurrency& food = Counter(CurrencyType::Food);
    EXPECT_FALSE(food.GetNode().ActiveSelf());
    EXPECT_EQ(food.Value(), meta->Data().GetCurrency(CurrencyType::Food)) << "written at once, not counted";
    EXPECT_TRUE(Counter(CurrencyType::Soft).GetNode().ActiveSelf());

    // Earning it unlocks it: the counter shows and counts.
    meta->Data().AddCurrency(CurrencyType::Food, 30, CurrencySource::Earned);
    CurrencyChanged();
    EXPECT_TRUE(food.GetNode().ActiveSelf());
    Count(1.0f);
    EXPECT_EQ(food.Value(), meta->Data().GetCurrency(CurrencyType::Food));
}

TEST_F(SchoolHud, CountersCountOneSecondFromTheShownNumber) {
    // Crystals have no cap, so the amounts land as given.
    MetaHUDCurrency& hard = Counter(CurrencyType::Hard);
    const int start = meta->Data().GetCurrency(CurrencyType::Hard);
    EXPECT_EQ(hard.Value(), start);
    meta->Data().AddCurrency(CurrencyType::Hard, 1000, CurrencySource::Earned);
    CurrencyChanged();
    Count(0.5f);
    // The tolerance of 1 leaves room for the counter showing whole numbers between the ends.
    EXPECT_NEAR(hard.Value(), start + 500, 1) << "linear: half way after half a second";

    // A change while counting goes on from the number shown, for a whole second again.
    meta->Data().AddCurrency(CurrencyType::Hard, 1000, CurrencySource::Earned);
    CurrencyChanged();
    const int shown = hard.Value();
    Count(0.5f);
    // With shown at start + 500, the gap to start + 2000 is 1500, so half a second brings the
    // counter to start + 1250. Had the first count's clock run on, it would have arrived already.
    EXPECT_NEAR(hard.Value(), shown + (start + 2000 - shown) / 2, 1);
    Count(0.5f);
    EXPECT_EQ(hard.Value(), start + 2000);
    EXPECT_EQ(hard.StrValue(), std::to_string(start + 2000));
}

TEST_F(SchoolHud, ARatioIsRoundedWhenDrawnAtOnceAndPlainWhenCounted) {
    MetaHUDCurrency& exp = Counter(CurrencyType::SchoolExp);
    exp.RedrawInstantlyOf(1500, 2000);
    EXPECT_EQ(exp.StrValue(),
              TimeAndValuesDrawer::GetRoundedValueStr(1500) + " / " + TimeAndValuesDrawer::GetRoundedValueStr(2000));
    // Makes sure the rounding really changes these amounts; otherwise the comparison above would
    // also pass for plain numbers.
    EXPECT_NE(exp.StrValue(), "1500 / 2000");
    EXPECT_FLOAT_EQ(exp.SliderValue(), 0.75f);

    // Puts the number back to 0 so that the count to 1500 has a way to go.
    exp.RedrawInstantly(0);
    exp.AnimateOf(1500, 2000);
    EXPECT_FLOAT_EQ(exp.SliderValue(), 0.75f) << "the bar goes at once";
    Count(1.0f);
    EXPECT_EQ(exp.StrValue(), "1500 / 2000");

    // Dividing 5 by 0 would give no usable fill, so both ways of drawing must answer with exactly
    // 0.
    exp.AnimateOf(5, 0);
    EXPECT_EQ(exp.SliderValue(), 0.0f) << "no fill over a target of 0";
    exp.RedrawInstantlyOf(5, 0);
    EXPECT_EQ(exp.SliderValue(), 0.0f);
}

TEST_F(SchoolHud, ACurrencyChangeWhilePausedChangesNoCounterAndClearsTheFlag) {
    MetaHUDCurrency& hard = Counter(CurrencyType::Hard);
    const int start = hard.Value();
    // The pause lasts for one redraw: the next currency change uses it up.
    hud->SetPaused(true);
    meta->Data().AddCurrency(CurrencyType::Hard, 500, CurrencySource::Earned);
    CurrencyChanged();
    // Longer than the one second a count takes, so a count started by mistake would have shown
    // itself by now.
    Count(1.5f);
    EXPECT_EQ(hard.Value(), start) << "the paused redraw is skipped";
    EXPECT_EQ(hard.StrValue(), std::to_string(start));
    EXPECT_FALSE(hud->IsRedrawPaused()) << "and only clears the flag";

    meta->Data().AddCurrency(CurrencyType::Hard, 1, CurrencySource::Earned);
    CurrencyChanged();
    Count(1.1f);
    // The 500 earned during the pause is included, 500 + 1 = 501, because the redraw reads the
    // balance and does not add up the changes it was told of.
    EXPECT_EQ(hard.Value(), start + 501) << "the next change redraws";
}

TEST_F(SchoolHud, BadgesHideAtZeroAndShowOtherCounts) {
    for (const BadgeNotification* badge : hud->Badges()) {
        EXPECT_FALSE(badge->GetNode().ActiveSelf()) << "the stub counts 0 for " << EnumName(badge->Type());
    }
    hud->RedrawBadgeNotification(BadgeNotificationType::AvailableRooms, 3);
    // Every badge is checked, not just the changed one, so a redraw that touched the wrong type
    // would show up.
    for (const BadgeNotification* badge : hud->Badges()) {
        EXPECT_EQ(badge->GetNode().ActiveSelf(), badge->Type() == BadgeNotificationType::AvailableRooms);
    }
    hud->RedrawBadgeNotification(BadgeNotificationType::AvailableRooms, 0);
    for (const BadgeNotification* badge : hud->Badges()) {
        EXPECT_FALSE(badge->GetNode().ActiveSelf());
    }
}

TEST_F(SchoolHud, BuildModeHidesEveryGroupButTheBuildButtonAndRestoresThem) {
    const std::vector<MetaHUDItem> hidden = {MetaHUDItem::BattleButton, MetaHUDItem::Top, MetaHUDItem::LeftSide,
                                             MetaHUDItem::RightSide};
    // These asserts guard the dereferences further down: Item() is expected to give null for a
    // group that is not registered.
    ASSERT_NE(hud->Item(MetaHUDItem::BuildButton), nullptr);
    for (const MetaHUDItem item : hidden) {
        ASSERT_NE(hud->Item(item), nullptr) << EnumName(item);
    }
    // Unregistered items in the list are ignored.
    hud->LeaveItems(true, {MetaHUDItem::BuildButton, MetaHUDItem::SoftCurrency, MetaHUDItem::HardCurrency,
                           MetaHUDItem::BuildersCount});
    EXPECT_TRUE(hud->Item(MetaHUDItem::BuildButton)->GetNode().ActiveSelf());
    for (const MetaHUDItem item : hidden) {
        EXPECT_FALSE(hud->Item(item)->GetNode().ActiveSelf()) << EnumName(item);
    }
    // With an empty list the call brings back all the groups hidden above.
    hud->ShowItems(true, {});
    for (const MetaHUDItem item : hidden) {
        EXPECT_TRUE(hud->Item(item)->GetNode().ActiveSelf()) << EnumName(item);
    }
}

TEST_F(SchoolHud, ButtonsRaiseTheirEventsAndAnEmptyNameShowsTheStoredOne) {
    int shop = 0;
    MetaHUD::PressedShop().Connect([&shop] { ++shop; });
    // Runs the button's stored listener directly, without going through a pointer press.
    Counter(CurrencyType::Hard).ShopButton()->Listener();
    EXPECT_EQ(shop, 1) << "a counter's plus opens the shop";
    MetaHUD::PressedBattle()();  // no subscriber: nothing happens

    meta->Data().Name = "Stored";
    hud->RedrawPlayerName("Given");
    EXPECT_EQ(hud->PlayerNameText(), "Given");
    // An empty name is not drawn as such: the HUD falls back to the name in the game data, which
    // still holds "Stored" because drawing "Given" did not write to it.
    hud->RedrawPlayerName("");
    EXPECT_EQ(hud->PlayerNameText(), "Stored");
}

}  // namespace
}  // namespace vh
