#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "school_client/views/scene_layers.h"
#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/school_client_fixture.h"
#include "school_screens/room_windows/room_info_popup_ui.h"
#include "school_screens/room_windows/room_info_slider_panel_ui.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/room_windows/values_room_info_widget.h"
#include "school_model/meta/game_data.h"
#include "support/game/school_screens_fixture.h"

namespace vh {
namespace {

/// A started school with the school's screens made from their templates under the Meta root.
class RoomWindows : public test::SchoolScreensTest {
protected:
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }
    /// A bank just ordered: under construction, its build time running.
    std::shared_ptr<RoomModelBase> BuildBank() {
        auto room = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
        room->WaitDuration(100.0f, 100.0f);
        return room;
    }
    /// A ready bank of level 1, which has upgrades.
    std::shared_ptr<RoomModelBase> ReadyBank() {
        if (!_ready) {
            _ready = meta->Building().BuildRoom(RoomType::Bank, 1, 10, RoomSize::Small, 1, false);
        }
        return _ready;
    }
    std::shared_ptr<RoomModelBase> _ready;
    static std::vector<RoomInfoBtn> Types(const std::vector<RoomOption>& options) {
        std::vector<RoomInfoBtn> types;
        for (const RoomOption& option : options) {
            types.push_back(option.type);
        }
        return types;
    }
};

using enum RoomInfoBtn;

TEST_F(RoomWindows, TheOptionsFollowTheRoomsStateTheFreeTimeAndTheAds) {
    const auto building = BuildBank();
    ASSERT_TRUE(building && building->IsInProgress());
    const float left = building->UpgradeLeftTime();
    const auto ready = ReadyBank();
    ASSERT_TRUE(ready && ready->IsReady() && ready->CanBeUpgradedAtAll());

    struct Case {
        const char* what;
        bool underConstruction;
        RoomOptionsContext context;
        std::vector<RoomInfoBtn> types;
        bool free;
    };
    const std::vector<Case> cases = {
        {"less left than the free time",
         true,
         {.freeUpgradeTime = left + 1.0f, .speedUpHardPrice = 7},
         {Info, SpeedUp},
         true},
        {"more left than the free time",
         true,
         {.freeUpgradeTime = left - 1.0f, .speedUpHardPrice = 7},
         {Info, SpeedUp},
         false},
        {"the tutorial makes it free",
         true,
         {.tutorialFinished = false, .freeUpgradeTime = 0.0f},
         {Info, SpeedUp},
         true},
        {"ads that can play",
         true,
         {.roomSpeedUpAds = VideoAdsAvailability::Available},
         {Info, SpeedUp, SpeedUpAds},
         false},
        {"ads not met now", true, {.roomSpeedUpAds = VideoAdsAvailability::ConditionNotMet}, {Info, SpeedUp}, false},
        {"ready room",
         false,
         {.freeUpgradeTime = 1e9f, .roomSpeedUpAds = VideoAdsAvailability::Available},
         {Info, Upgrade},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto options = GetRoomOptions(c.underConstruction ? *building : *ready, c.context);
        EXPECT_EQ(Types(options), c.types);
        if (c.underConstruction) {
            ASSERT_GE(options.size(), 2u);
            EXPECT_EQ(options[1].free, c.free);
            EXPECT_EQ(options[1].arrow, c.free);
            EXPECT_EQ(options[1].text, c.free ? Localization::Localized("speed_up_free")
                                              : Localization::Localized("speed_up_hard", std::string("7")));
        }
    }
    RoomOptionsContext hardTutorial{.tutorialFinished = false, .hardTutorial = true};
    EXPECT_FALSE(GetRoomOptions(*building, hardTutorial)[1].arrow) << "the hard tutorial points elsewhere";
}

TEST_F(RoomWindows, ThePopupShowsTheOfferedOptionsAndRunsTheirActions) {
    DefineSceneLayers();  // the unit and room templates name the school's touch layers
    EXPECT_EQ(templates.CheckAll(world), std::vector<std::string>());
    auto* popup = GameGUI::Get<RoomInfoPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->AddToOpenedStack());
    const auto building = BuildBank();
    std::vector<std::string> pressed;
    const RoomOptionActions actions{.info = [&] { pressed.push_back("info"); },
                                    .upgrade = [&] { pressed.push_back("upgrade"); },
                                    .speedUp = [&] { pressed.push_back("speed up"); },
                                    .speedUpAds = nullptr};
    FillRoomInfoPopup(*popup, *building, {.freeUpgradeTime = 1e9f}, actions);
    Run(0.5);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->Room(), building.get());
    std::vector<RoomInfoBtn> shown;
    for (RoomInfoButtonUI* button : popup->ShownOptions()) {
        shown.push_back(button->Type());
    }
    EXPECT_EQ(shown, (std::vector<RoomInfoBtn>{Info, SpeedUp}));
    ASSERT_TRUE(popup->SpeedupBtn());
    EXPECT_TRUE(popup->SpeedupBtn()->ArrowShown());
    EXPECT_TRUE(popup->GetBtnRect(SpeedUp));
    popup->SpeedupBtn()->SimulateClick();
    popup->ShownOptions().front()->SimulateClick();
    EXPECT_EQ(pressed, (std::vector<std::string>{"speed up", "info"}));

    // Another room redraws the open popup in place: the speed-up and its arrow go.
    const auto ready = ReadyBank();
    FillRoomInfoPopup(*popup, *ready, {}, actions);
    shown.clear();
    for (RoomInfoButtonUI* button : popup->ShownOptions()) {
        shown.push_back(button->Type());
    }
    EXPECT_EQ(shown, (std::vector<RoomInfoBtn>{Info, Upgrade}));
    EXPECT_FALSE(popup->SpeedupBtn()->ArrowShown());

    // A speed-up's first blank breaks the line; a text without one stands as it is.
    EXPECT_EQ(popup->AddOption(SpeedUp, "Rush now 5", nullptr)->Text(), "Rush\nnow 5");
    EXPECT_EQ(popup->AddOption(SpeedUp, "Rush", nullptr)->Text(), "Rush");
    EXPECT_EQ(popup->AddOption(Destroy, "Gone", nullptr), nullptr) << "the popup has no such button";
}

TEST_F(RoomWindows, TheInfoWindowOffersTheUpgradeOnlyForAReadyRoom) {
    auto* info = GameGUI::Get<RoomInfoUI>();
    ASSERT_TRUE(info);
    int upgrades = 0;
    ScopedConnection upgrade = info->PressedUpgrade.Connect([&] { ++upgrades; });
    const auto building = BuildBank();
    info->Open(*building);
    Run(0.5);
    EXPECT_TRUE(info->IsOpened());
    EXPECT_EQ(info->Title(), std::dynamic_pointer_cast<RoomModel>(building)->GetLocalizedName());
    ASSERT_TRUE(info->UpgradeButton());
    EXPECT_FALSE(info->UpgradeButton()->GetNode().ActiveSelf());
    auto* description = info->GetWidget<DescriptionRoomInfoWidget>();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->Text(), Localization::LocalizedDescription(EnumName(RoomType::Bank)));

    info->Open(*ReadyBank());
    EXPECT_TRUE(info->UpgradeButton()->GetNode().ActiveSelf());
    info->UpgradeButton()->SimulateClick();
    Run(0.5);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(info->IsOpened()) << "the window closes before the upgrade window opens";
}

TEST_F(RoomWindows, TheUpgradeWindowShowsPricesOnlyForAnAllowedOffer) {
    auto* window = GameGUI::Get<RoomUpgradeUI>();
    ASSERT_TRUE(window);
    std::vector<int> softPrices;
    ScopedConnection soft = window->PressedSoftUpgrade.Connect(
        [&](const PossibleRoomUpgrade& offer) { softPrices.push_back(offer.SoftPrice); });
    const auto principal = ReadyBank();

    PossibleRoomUpgrade allowed(principal, principal->Level());
    allowed.Allowed = true;
    allowed.SoftPrice = 120;
    allowed.Duration = 90;
    window->Open(allowed);
    Run(0.5);
    ASSERT_TRUE(window->SoftButton() && window->HardButton() && window->TimeLabel() && window->Warning());
    EXPECT_TRUE(window->SoftButton()->GetNode().ActiveSelf());
    EXPECT_NE(window->SoftButton()->Text().find("<sprite name=soft> 120"), std::string::npos);
    EXPECT_NE(window->HardButton()->Text().find("<sprite name=hard>"), std::string::npos);
    EXPECT_FALSE(window->TimeLabel()->Text().empty());
    EXPECT_FALSE(window->Warning()->GetNode().ActiveSelf());
    window->SoftButton()->SimulateClick();
    EXPECT_EQ(softPrices, std::vector<int>{120});
    EXPECT_TRUE(window->IsOpened()) << "the school closes it";

    // A refused offer: prices written but hidden, the time label kept, the reason shown.
    const std::string time = window->TimeLabel()->Text();
    PossibleRoomUpgrade refused(principal, principal->Level());
    refused.Allowed = false;
    refused.Reason = DeniedReason::MaxLevelReached;
    refused.SoftPrice = 300;
    window->Open(refused);
    EXPECT_FALSE(window->SoftButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(window->HardButton()->GetNode().ActiveSelf());
    EXPECT_NE(window->SoftButton()->Text().find("300"), std::string::npos);
    EXPECT_EQ(window->TimeLabel()->Text(), time);
    EXPECT_TRUE(window->Warning()->GetNode().ActiveSelf());
    EXPECT_EQ(window->Warning()->Text(),
              Localization::Localized("cant_upgrade") + ":\n" + Localization::Localized("max_level_reached"));
}

TEST_F(RoomWindows, TheValueRowsCountWhatTheRoomHoldsOrTrainsAndTheUpgradeWindowAddsTheNextLevelsGains) {
    auto* info = GameGUI::Get<RoomInfoUI>();
    auto* upgrade = GameGUI::Get<RoomUpgradeUI>();
    ASSERT_TRUE(info && upgrade);
    const auto bank = ReadyBank();
    info->Open(*bank);
    Run(0.2);
    auto* values = info->GetWidget<ValuesRoomInfoWidget>();
    ASSERT_TRUE(values && values->IsActive() && values->Row(2));
    const int cap = meta->Building().GetCustomValue(RoomType::Bank, false);
    ASSERT_GT(cap, 0);
    const auto held = [&] { return fmt::format("{}/{}", meta->Data().GetCurrency(CurrencyType::Soft), cap); };
    EXPECT_EQ(values->Row(0)->Count->Text(), held());
    EXPECT_TRUE(values->Row(0)->Slider->GetNode().ActiveSelf());
    EXPECT_FALSE(values->Row(1)->GetNode().ActiveSelf());
    meta->Data().AddCurrency(CurrencyType::Soft, 5, CurrencySource::Earned);
    GameGUI::UpdateMe(0.1f);  // as the application's frame does
    EXPECT_EQ(values->Row(0)->Count->Text(), held()) << "the rows follow the school while the window is open";

    const auto training = meta->Building().BuildRoom(RoomType::BattleTraining, 1, 12, RoomSize::Small, 1, false);
    ASSERT_TRUE(training && training->IsReady());
    info->Open(*training);
    Run(0.1);
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(values->Row(row)->GetNode().ActiveSelf()) << row;
    }
    EXPECT_EQ(values->Row(0)->Count->Text(), std::to_string(training->CachedBalance.TrainingExp));
    EXPECT_EQ(values->Row(0)->InfoText->Text(), Localization::Localized("room_exp_inc"));
    info->Open(*meta->Building().Entrance());
    EXPECT_FALSE(values->IsActive()) << "the entrance counts nothing";
    info->Close();
    Run(0.5);

    PossibleRoomUpgrade offer(bank, bank->Level());
    offer.Allowed = true;
    upgrade->Open(offer);
    Run(0.2);
    ASSERT_TRUE(upgrade->Values() && upgrade->Values()->IsActive());
    const int gain = meta->Building().GetCustomValue(RoomType::Bank, true) - cap;
    ASSERT_GT(gain, 0);
    const std::string caption = upgrade->Values()->Row(0)->InfoText->Text();
    EXPECT_EQ(caption, Localization::Localized("total_capacity") + "<size=140%><voffset=-0.14em><color=#99F853> +" +
                           std::to_string(gain));
    GameGUI::UpdateMe(0.1f);
    EXPECT_EQ(upgrade->Values()->Row(0)->InfoText->Text(), caption) << "the gain stays while the rows redraw";
}

/// A value row built by hand: icon, bar, number and caption.
class ValueRow : public RoomWindows {
protected:
    void SetUp() override {
        RoomWindows::SetUp();
        Node& node = world.CreateRoot("Row");
        row = &node.AddComponent<RoomInfoSliderPanelUI>();
        row->Icon = &node.CreateChild("Icon").AddComponent<UiImage>();
        row->Slider = &node.CreateChild("Bar").AddComponent<Slider>();
        row->Count = &node.CreateChild("Count").AddComponent<Label>();
        row->InfoText = &node.CreateChild("Caption").AddComponent<Label>();
    }
    RoomInfoSliderPanelUI* row = nullptr;
};

TEST_F(ValueRow, ARatioFillsItsBarAndATargetOfZeroFillsNothing) {
    struct Case {
        float value;
        int to;
        std::string text;
        float fill;
    };
    for (const Case& c : std::vector<Case>{
             {3.9f, 4, "3/4", 0.975f}, {5.0f, 0, "5/0", 0.0f}, {0.0f, 0, "0/0", 0.0f}, {2.0f, -2, "2/-2", 0.0f}}) {
        SCOPED_TRACE(c.text);
        row->DrawRatio(c.value, c.to);
        EXPECT_EQ(row->Count->Text(), c.text);
        EXPECT_TRUE(row->Slider->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(row->Slider->Value(), c.fill);
    }
}

TEST_F(ValueRow, TheCaptionIsWrittenOnceAndKeepsItsDeltas) {
    row->Redraw(SmallIcon::Exp, "room_exp_inc", 12);
    const std::string caption = Localization::Localized("room_exp_inc");
    EXPECT_EQ(row->InfoText->Text(), caption);
    EXPECT_EQ(row->Icon->SpriteName(), "ExpSmall");
    EXPECT_FALSE(row->Slider->GetNode().ActiveSelf());
    row->AddDelta(0).AddDeltaTime(0);
    EXPECT_EQ(row->InfoText->Text(), caption);
    row->AddDelta(-3);
    const std::string withDelta = caption + "<size=140%><voffset=-0.14em><color=#99F853> -3";
    EXPECT_EQ(row->InfoText->Text(), withDelta);
    row->Redraw(SmallIcon::Exp, "room_exp_inc", 2.9f);  // same icon and caption: only the number
    EXPECT_EQ(row->Count->Text(), "2");
    EXPECT_EQ(row->InfoText->Text(), withDelta);
    row->Reset();
    row->Redraw(SmallIcon::Exp, "room_exp_inc", 2).AddDeltaTime(-300);
    EXPECT_EQ(row->InfoText->Text(), caption + "<size=140%><voffset=-0.14em><color=#99F853> -" +
                                         TimeAndValuesDrawer::GetTimeStr(300.0f, false));
}

}  // namespace
}  // namespace vh
