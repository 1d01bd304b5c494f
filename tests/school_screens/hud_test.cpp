#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/badge_notification.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_screens.h"
#include "school_model/meta/game_data.h"
#include "school_screens/hud/meta_hud.h"
#include "school_client/school_client_fixture.h"

namespace vh {
namespace {

/// The shipped HUD over a started school on the shipped balance, its counters stepped on the manual clock.
class SchoolHud : public test::SchoolClientTest {
protected:
    void SetUp() override {
        TweenClock::ResetAll();
        StartSchool();
        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        Node* node = templates.Instantiate(world, "screens/hud", &root);
        ASSERT_NE(node, nullptr);
        hud = node->GetComponent<MetaHUD>();
        ASSERT_NE(hud, nullptr);
        hud->Init();
        MetaHUD::ConnectScreens();
        MetaScreens::Current().hudIsTop = [this] { return hudIsTop; };
        hud->Redraw(false);
    }
    void TearDown() override { TweenClock::ResetAll(); }

    void Count(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            TweenClock::Manual().Advance(0.1f, 0.1f);
        }
    }
    /// What the school does on a currency change while its scene is shown.
    static void CurrencyChanged() { MetaScreens::Current().redrawHudCurrency(true); }
    MetaHUDCurrency& Counter(CurrencyType type) {
        MetaHUDCurrency* counter = hud->GetCurrencyView(type);
        EXPECT_NE(counter, nullptr) << EnumName(type);
        return *counter;
    }
    void SetBuildersTotal(int total) {
        Currency& builders = meta->Data().GetCurrencyObj(CurrencyType::Builder);
        builders.Add(total - static_cast<int>(builders.Total()), CurrencySource::Earned);
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    MetaHUD* hud = nullptr;
};

TEST_F(SchoolHud, HasEveryCounterAndBadgeOfTheLayout) {
    for (const CurrencyType type :
         {CurrencyType::Builder, CurrencyType::Food, CurrencyType::Hard, CurrencyType::Hard, CurrencyType::SchoolExp}) {
        EXPECT_NE(Counter(type).ShopButton(), nullptr) << EnumName(type) << " has its shop button";
    }
    std::vector<BadgeNotificationType> types;
    for (const BadgeNotification* badge : hud->Badges()) {
        types.push_back(badge->Type());
    }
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
    room->WaitDuration(100.0f, 100.0f);
    ASSERT_EQ(meta->BuildersBusy(), 1);
    hud->RedrawCurrency(*meta, true);
    EXPECT_EQ(Counter(CurrencyType::Builder).StrValue(), "1 / 2") << "shown at once, not counted";
}

// TODO(CountTween): the count tween does not step on the manual clock in this fixture yet.
TEST_F(SchoolHud, DISABLED_CountersCountOneSecondFromTheShownNumber) {
    MetaHUDCurrency& soft = Counter(CurrencyType::Hard);
    const int start = meta->Data().GetCurrency(CurrencyType::Hard);
    EXPECT_EQ(soft.Value(), start);
    meta->Data().AddCurrency(CurrencyType::Hard, 1000, CurrencySource::Earned);
    CurrencyChanged();
    Count(0.5f);
    EXPECT_GT(soft.Value(), start);
    EXPECT_LT(soft.Value(), start + 1000) << "half way after half a second";
    Count(0.6f);
    EXPECT_EQ(soft.Value(), start + 1000);
    EXPECT_EQ(soft.StrValue(), std::to_string(start + 1000));
}

TEST_F(SchoolHud, DISABLED_ACurrencyChangeWhilePausedChangesNoCounterAndClearsTheFlag) {
    MetaHUDCurrency& soft = Counter(CurrencyType::Hard);
    const int start = soft.Value();
    hud->SetPaused(true);
    meta->Data().AddCurrency(CurrencyType::Hard, 500, CurrencySource::Earned);
    CurrencyChanged();
    Count(1.5f);
    EXPECT_EQ(soft.Value(), start) << "the paused redraw is skipped";
    EXPECT_FALSE(hud->IsRedrawPaused()) << "and only clears the flag";

    meta->Data().AddCurrency(CurrencyType::Hard, 1, CurrencySource::Earned);
    CurrencyChanged();
    Count(1.1f);
    EXPECT_EQ(soft.Value(), start + 501) << "the next change redraws";
}

TEST_F(SchoolHud, BadgesHideAtZeroAndShowOtherCounts) {
    for (const BadgeNotification* badge : hud->Badges()) {
        EXPECT_FALSE(badge->GetNode().ActiveSelf()) << "the stub counts 0 for " << EnumName(badge->Type());
    }
    hud->RedrawBadgeNotification(BadgeNotificationType::AvailableRooms, 3);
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
    hud->ShowItems(true, {});
    for (const MetaHUDItem item : hidden) {
        EXPECT_TRUE(hud->Item(item)->GetNode().ActiveSelf()) << EnumName(item);
    }
}

TEST_F(SchoolHud, ButtonsRaiseTheirEventsAndAnEmptyNameShowsTheStoredOne) {
    int shop = 0;
    MetaHUD::PressedShop().Connect([&shop] { ++shop; });
    Counter(CurrencyType::Hard).ShopButton()->Listener();
    EXPECT_EQ(shop, 1) << "a counter's plus opens the shop";
    MetaHUD::PressedBattle()();  // no subscriber: nothing happens

    meta->Data().Name = "Stored";
    hud->RedrawPlayerName("Given");
    EXPECT_EQ(hud->PlayerNameText(), "Given");
    hud->RedrawPlayerName("");
    EXPECT_EQ(hud->PlayerNameText(), "Stored");
}

}  // namespace
}  // namespace vh
