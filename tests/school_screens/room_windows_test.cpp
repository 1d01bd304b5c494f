/*
 * Drives the room popup, the info and upgrade windows and their widgets in a started school, and
 * checks what they show and what their buttons do. A test builds rooms through the school's
 * building, opens a window on one, steps time with Run and reads the window's parts back.
 * RoomWindows supplies a bank under construction and a ready one; UnitPlaces adds students and
 * unit slots, and ValueRow a row made by hand. A change made straight to the model is followed by
 * GameGUI::UpdateMe or another Open before the window is checked. Many expected texts come from
 * the localization and balance calls, not from fixed words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/school_client_fixture.h"
#include "school_screens/room_windows/room_info_popup_ui.h"
#include "school_screens/room_windows/room_info_slider_panel_ui.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/room_windows/room_unit_info_ui.h"
#include "school_screens/room_windows/units_room_info_widget.h"
#include "school_screens/room_windows/values_room_info_widget.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/job_rooms.h"
#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/cards/unit_card_ui.h"
#include "support/game/school_screens_fixture.h"

namespace vh {
namespace {

/// A started school with the school's screens made from their templates under the Meta root.
class RoomWindows : public test::SchoolScreensTest {
protected:
    // Steps the world in frames of 1/60 second, so Run(0.5) is about 30 ticks; a fraction of a
    // frame counts as a whole one. It doesn't call GameGUI::UpdateMe, so tests that wait for an
    // open window to redraw its rows or slots call that themselves.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }
    /// A bank just ordered: under construction, its build time running.
    std::shared_ptr<RoomModelBase> BuildBank() {
        auto room = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
        // BuildRoom with these arguments gives a room that is ready at once, as ReadyBank shows.
        // This wait is what puts the bank under construction, so without it the tests for a room
        // in progress would see a ready one.
        room->WaitDuration(100.0f, 100.0f);
        return room;
    }
    /// A ready bank of level 1, which has upgrades.
    std::shared_ptr<RoomModelBase> ReadyBank() {
        // Built on first use and kept, so a test may call this repeatedly and gets the same room
        // instead of building twice in cell 10. GoogleTest makes a new fixture for each test, so
        // the room isn't carried over to the next one.
        if (!_ready) {
            _ready = meta->Building().BuildRoom(RoomType::Bank, 1, 10, RoomSize::Small, 1, false);
        }
        return _ready;
    }
    std::shared_ptr<RoomModelBase> _ready;
    // Keeps the order of the options, so comparing the result checks the order of the buttons as
    // well as which ones there are.
    static std::vector<RoomInfoBtn> Types(const std::vector<RoomOption>& options) {
        std::vector<RoomInfoBtn> types;
        for (const RoomOption& option : options) {
            types.push_back(option.type);
        }
        return types;
    }
};

using enum RoomInfoBtn;

// Both rooms stay the same through the whole table; what changes from case to case is the context
// and which of the two rooms is asked about.
TEST_F(RoomWindows, TheOptionsFollowTheRoomsStateTheFreeTimeAndTheAds) {
    const auto building = BuildBank();
    ASSERT_TRUE(building && building->IsInProgress());
    // Read once and used on both sides of the limit: free time of left + 1 covers the remaining
    // build, left - 1 doesn't. The cases therefore hold for any build time, as long as no time is
    // stepped before they run.
    const float left = building->UpgradeLeftTime();
    const auto ready = ReadyBank();
    ASSERT_TRUE(ready && ready->IsReady() && ready->CanBeUpgradedAtAll());

    struct Case {
        const char* what;
        bool underConstruction;
        RoomOptionsContext context;
        std::vector<RoomInfoBtn> types;
        // Whether the speed-up costs nothing. It is compared for rooms under construction; a ready
        // room has no speed-up to look at.
        bool free;
    };
    // Fields a case leaves out keep the context's defaults. The tutorial case sets the free time
    // to 0, so the unfinished tutorial alone has to make the speed-up free, and the ready room
    // gets a huge free time and playable ads to show that neither brings a speed-up back.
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
            // The speed-up is second, after Info, in the cases under construction. The assertion
            // stops the test before a shorter list would be indexed out of range.
            ASSERT_GE(options.size(), 2u);
            EXPECT_EQ(options[1].free, c.free);
            EXPECT_EQ(options[1].arrow, c.free);
            // A speed-up that isn't free names its price, and 7 is expected even where the case
            // leaves the price at its default.
            EXPECT_EQ(options[1].text, c.free ? Localization::Localized("speed_up_free")
                                              : Localization::Localized("speed_up_hard", std::string("7")));
        }
    }
    // The unfinished tutorial makes the speed-up free, which in the table above also turns its
    // arrow on. Here the hard tutorial flag is the one difference that keeps the arrow off.
    RoomOptionsContext hardTutorial{.tutorialFinished = false, .hardTutorial = true};
    EXPECT_FALSE(GetRoomOptions(*building, hardTutorial)[1].arrow) << "the hard tutorial points elsewhere";
}

TEST_F(RoomWindows, ThePopupShowsTheOfferedOptionsAndRunsTheirActions) {
    DefineSceneLayers();  // the unit and room templates name the school's touch layers
    // The check returns its complaints as a list, so comparing with an empty list prints them when
    // a template is broken.
    EXPECT_EQ(templates.CheckAll(world), std::vector<std::string>());
    auto* popup = GameGUI::Get<RoomInfoPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->AddToOpenedStack());
    const auto building = BuildBank();
    std::vector<std::string> pressed;
    // The handlers write to a local list, which records the order of the presses too. The speed-up
    // by ads gets no handler, as this test doesn't offer that button.
    const RoomOptionActions actions{.info = [&] { pressed.push_back("info"); },
                                    .upgrade = [&] { pressed.push_back("upgrade"); },
                                    .speedUp = [&] { pressed.push_back("speed up"); },
                                    .speedUpAds = nullptr};
    // A free time of 1e9 seconds is more than the bank has left, so the speed-up is free and its
    // arrow is expected below.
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
    // Pressed in the reverse of the order shown, so a button wired to its neighbour's action would
    // show up in the list. The second press also needs the options to be still there after the
    // first.
    popup->SpeedupBtn()->SimulateClick();
    popup->ShownOptions().front()->SimulateClick();
    EXPECT_EQ(pressed, (std::vector<std::string>{"speed up", "info"}));

    // Another room redraws the open popup in place: the speed-up and its arrow go.
    const auto ready = ReadyBank();
    // An empty context is enough here, since a ready room gets its options from its state. The
    // list of shown types is cleared first because the loop appends to it.
    FillRoomInfoPopup(*popup, *ready, {}, actions);
    shown.clear();
    for (RoomInfoButtonUI* button : popup->ShownOptions()) {
        shown.push_back(button->Type());
    }
    EXPECT_EQ(shown, (std::vector<RoomInfoBtn>{Info, Upgrade}));
    // The popup still hands out its speed-up button when that option isn't offered, so a caller
    // has to look at what is shown and not just at the pointer.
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
    // The first opening is on a bank under construction: the window opens and has its title and
    // description, but the upgrade button is switched off. The button object exists all the same,
    // which is why it is checked for null before its node is read.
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

    // Opened again without closing, and no time is stepped before the check: the button has to
    // follow the new room within Open itself.
    info->Open(*ReadyBank());
    EXPECT_TRUE(info->UpgradeButton()->GetNode().ActiveSelf());
    // One click has to raise the signal once and also close the window; half a second is given for
    // the closing.
    info->UpgradeButton()->SimulateClick();
    Run(0.5);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(info->IsOpened()) << "the window closes before the upgrade window opens";
}

TEST_F(RoomWindows, TheUpgradeWindowShowsPricesOnlyForAnAllowedOffer) {
    auto* window = GameGUI::Get<RoomUpgradeUI>();
    ASSERT_TRUE(window);
    // Collects the price from the offer the handler receives, which shows that the button passes
    // on the offer the window was opened with.
    std::vector<int> softPrices;
    ScopedConnection soft = window->PressedSoftUpgrade.Connect(
        [&](const PossibleRoomUpgrade& offer) { softPrices.push_back(offer.SoftPrice); });
    const auto principal = ReadyBank();

    // The offer is filled in by hand, so the window's display is tested apart from the rules that
    // decide whether a room may be upgraded.
    PossibleRoomUpgrade allowed(principal, principal->Level());
    allowed.Allowed = true;
    allowed.SoftPrice = 120;
    allowed.Duration = 90;
    window->Open(allowed);
    Run(0.5);
    // The parts are read through these pointers from here on, so a missing one ends the test here
    // and not in a crash.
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
    // The refused offer sets a new price but no duration. The soft button's text changes to 300
    // while it is hidden, and the time label must still read as it did for the 90 of the allowed
    // offer.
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
    // The warning has two lines, a general refusal ending in a colon and then the reason, chosen
    // here by MaxLevelReached.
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
    // Asking for row 2 makes sure there are at least three rows, since rows 0 to 2 are
    // dereferenced below without another check.
    ASSERT_TRUE(values && values->IsActive() && values->Row(2));
    // With false this is the capacity at the present level, with true the capacity after the next
    // upgrade. The difference between the two is the gain the upgrade window must show further
    // down.
    const int cap = meta->Building().GetCustomValue(RoomType::Bank, false);
    ASSERT_GT(cap, 0);
    // A function and not a stored string, because the amount of soft currency changes below. Each
    // call reads it afresh, so the second comparison expects the number after the 5 were added.
    const auto held = [&] { return fmt::format("{}/{}", meta->Data().GetCurrency(CurrencyType::Soft), cap); };
    EXPECT_EQ(values->Row(0)->Count->Text(), held());
    EXPECT_TRUE(values->Row(0)->Slider->GetNode().ActiveSelf());
    // The bank fills one row, and the rows it doesn't need are hidden.
    EXPECT_FALSE(values->Row(1)->GetNode().ActiveSelf());
    meta->Data().AddCurrency(CurrencyType::Soft, 5, CurrencySource::Earned);
    GameGUI::UpdateMe(0.1f);  // as the application's frame does
    EXPECT_EQ(values->Row(0)->Count->Text(), held()) << "the rows follow the school while the window is open";

    const auto training = meta->Building().BuildRoom(RoomType::BattleTraining, 1, 12, RoomSize::Small, 1, false);
    ASSERT_TRUE(training && training->IsReady());
    // The same window is opened on another kind of room, so the widget found for the bank is
    // reused. The two rows that were hidden have to come back.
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
    // The caption is checked in full, markup included: the base text, then the size, offset and
    // colour tags, then a plus sign and the gain. With a capacity of, say, 100 now and 150 after
    // the upgrade it would end in +50.
    const std::string caption = upgrade->Values()->Row(0)->InfoText->Text();
    EXPECT_EQ(caption, Localization::Localized("total_capacity") + "<size=140%><voffset=-0.14em><color=#99F853> +" +
                           std::to_string(gain));
    // A redraw must neither drop the gain nor append it a second time, so the caption has to stay
    // equal to the text saved above.
    GameGUI::UpdateMe(0.1f);
    EXPECT_EQ(upgrade->Values()->Row(0)->InfoText->Text(), caption) << "the gain stays while the rows redraw";
}

/// The unit places of the room window over rooms that train, work or hold nobody.
class UnitPlaces : public RoomWindows {
protected:
    // Tests of this fixture start with the window already open on the ready bank in cell 10, which
    // is why their own rooms are built from cell 12 on. The widget has six slots whatever the
    // room, and the tests count on that number.
    void SetUp() override {
        RoomWindows::SetUp();
        info = GameGUI::Get<RoomInfoUI>();
        ASSERT_TRUE(info);
        info->Open(*ReadyBank());  // the first opening initialises the widgets
        places = info->GetWidget<UnitsRoomInfoWidget>();
        ASSERT_TRUE(places);
        ASSERT_EQ(places->Slots().size(), 6u);
    }
    std::shared_ptr<RoomModelBase> Ready(RoomType type, uint8_t cell) {
        auto room = meta->Building().BuildRoom(type, 1, cell, RoomSize::Small, 1, false);
        // EXPECT is used because GoogleTest's ASSERT macros can't be used in a function that
        // returns a value. The room is returned even when the check fails.
        EXPECT_TRUE(room && room->IsReady()) << EnumName(type);
        return room;
    }
    // Each call spawns another unit from the same prototype, so two students are told apart by
    // their pointers. The result is null when the spawned unit isn't a MetaUnitModel.
    std::shared_ptr<MetaUnitModel> Student() {
        return std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*UnitPrototype::Get("dana")));
    }
    // Places the unit through the job rooms and leaves the window alone. The tests open the window
    // after seating, which fills the slots.
    static void Seat(const std::shared_ptr<RoomModelBase>& room, const std::shared_ptr<MetaUnitModel>& unit, int place) {
        Models::Get<JobRooms>()->Assign(room, unit->SharedUnit(), place);
    }
    // Slots whose own node is switched on, in slot order. An index here equals the slot's index as
    // long as the hidden slots come last.
    std::vector<RoomUnitInfoUI*> Shown() const {
        std::vector<RoomUnitInfoUI*> shown;
        for (RoomUnitInfoUI* slot : places->Slots()) {
            if (slot->GetNode().ActiveSelf()) {
                shown.push_back(slot);
            }
        }
        return shown;
    }
    // The lock is the node above the lock text, so that parent is asked and not the label itself.
    // A card without a lock text counts as unlocked.
    static bool Locked(const RoomUnitInfoUI& slot) {
        const Label* lock = slot.Card()->_lockText.Get();
        return lock != nullptr && lock->GetNode().Parent()->ActiveSelf();
    }
    // Unlike Locked, this needs a card that has a lock text.
    static std::string LockText(const RoomUnitInfoUI& slot) { return slot.Card()->_lockText->Text(); }

    RoomInfoUI* info = nullptr;
    UnitsRoomInfoWidget* places = nullptr;
};

TEST_F(UnitPlaces, TheWidgetStandsForRoomsThatTrainWorkOrRestoreAndShowsNothingForTheRest) {
    struct Case {
        RoomType type;
        uint8_t cell;
        bool available;
    };
    // Each room gets a cell of its own, two apart, because the rooms built earlier in the loop
    // stay in the building.
    for (const Case& c : std::vector<Case>{{RoomType::BattleTraining, 12, true},
                                           {RoomType::GoldMine, 14, true},
                                           {RoomType::Barracks, 16, true},
                                           {RoomType::Medical, 18, true},
                                           {RoomType::FoodStorage, 20, false}}) {
        SCOPED_TRACE(EnumName(c.type));
        const auto room = Ready(c.type, c.cell);
        ASSERT_TRUE(room);
        // AvailableForRoom answers before the window is opened on the room, and IsActive tells
        // what the window then did with it. The medical room passes both and still shows no slots,
        // so an active widget doesn't mean visible places.
        EXPECT_EQ(places->AvailableForRoom(*room), c.available);
        info->Open(*room);
        EXPECT_EQ(places->IsActive(), c.available);
        if (c.type == RoomType::Medical) {
            EXPECT_TRUE(Shown().empty()) << "a room that restores its visitors has no places to show";
        }
    }
    info->Open(*meta->Building().Entrance());
    EXPECT_FALSE(places->IsActive());
    // Once it doesn't apply, the widget also lets go of the room it showed last.
    EXPECT_EQ(places->Room(), nullptr);
}

TEST_F(UnitPlaces, TheTrainingPlacesFollowTheStudentsPlacedInTheRoomAndTakenOut) {
    const auto training = Ready(RoomType::BattleTraining, 12);
    const int population = GameBalance::Building()->GetMaxPopulation(RoomType::BattleTraining, training->Level());
    // Two students are seated below, so the room's level has to give at least two places.
    ASSERT_GE(population, 2);
    info->Open(*training);
    ASSERT_EQ(Shown().size(), static_cast<std::size_t>(population));
    for (RoomUnitInfoUI* slot : Shown()) {
        EXPECT_EQ(slot->Unit(), nullptr);
        EXPECT_EQ(slot->Card()->NameText(), "???");
        EXPECT_FALSE(Locked(*slot)) << "every place of the room's level is open";
        EXPECT_FALSE(slot->AdditionalInfoShown());
    }
    // Measured while the place is empty, to compare with the width after a student's lesson panel
    // has opened.
    const float emptyWidth = Shown().front()->GetSize().x;

    const auto first = Student();
    const auto second = Student();
    ASSERT_TRUE(first && second);
    Seat(training, first, 0);
    Seat(training, second, 1);
    info->Open(*training);
    Run(0.5);  // the window has grown to its size
    // The fixture's window stands outside any screen canvas, whose frame step would lay it out: do it here.
    LayoutNow(info->GetNode());
    std::vector<RoomUnitInfoUI*> shown = Shown();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(population));
    EXPECT_EQ(shown[0]->Unit(), first.get());
    // Students stand in the order of the places they were given, 0 and 1.
    EXPECT_EQ(shown[1]->Unit(), second.get());
    EXPECT_EQ(shown[0]->Card()->NameText(), first->Name());
    EXPECT_EQ(shown[0]->Card()->_infoText->Text(), std::to_string(first->GetParamInt(UnitParam::FighterSkill)))
        << "the card shows the trained skill";
    EXPECT_TRUE(shown[0]->TrainingInfoShown());
    EXPECT_GT(shown[0]->GetSize().x, emptyWidth) << "the lesson's panel widens the place";
    ASSERT_TRUE(info->GetUnitCardPos(*second));
    // The card's position is the top point of the slot that holds the unit. It can be missing, so
    // it is tested before it is dereferenced.
    EXPECT_EQ(*info->GetUnitCardPos(*second), *shown[1]->GetTopPos());
    EXPECT_GT(info->GetUnitCardPos(*second)->x, info->GetUnitCardPos(*first)->x + 50.0f) << "places run left to right";

    // The first student leaves: the second moves up to the first place, and the first has no card any more.
    Models::Get<JobRooms>()->UnAssign(*first);
    info->Open(*training);
    shown = Shown();
    EXPECT_EQ(shown[0]->Unit(), second.get());
    EXPECT_EQ(shown[1]->Unit(), nullptr);
    EXPECT_FALSE(info->GetUnitCardPos(*first));
    // The second student is still assigned to the training room, but the window now shows the
    // bank. The search for a card must not find the slot that student filled before.
    info->Open(*ReadyBank());
    EXPECT_FALSE(info->GetUnitCardPos(*second)) << "a hidden place shows nobody";
}

TEST_F(UnitPlaces, ALessonsButtonFollowsItsStateAndItsPressReachesTheUnit) {
    const auto training = Ready(RoomType::BattleTraining, 12);
    meta->Data().SetFlag(GameData::Flag::TutorialFinished);  // lessons are free while the tutorial runs
    const auto student = Student();
    Seat(training, student, 0);
    student->SetFlag(UnitFlag::IsOnTrainingNode);
    // Set by hand to ten minutes. Run may use up some of it, so the expected time text and the
    // price are worked out afterwards from the student's current state.
    student->Params[UnitParam::LeftTrainingTime] = 600.0f;
    info->Open(*training);
    Run(0.1);
    RoomUnitInfoUI* slot = Shown().front();
    ASSERT_EQ(slot->Unit(), student.get());
    const auto price = student->GetTrainingSpeedUpInfo().Price;
    ASSERT_GT(price, 0) << "ten minutes left cost gems";
    EXPECT_TRUE(slot->TrainingInfoShown());
    // The remaining seconds are cut to a whole number before formatting, so 599.9 is written as
    // 599 seconds.
    EXPECT_EQ(slot->InfoText(), TimeAndValuesDrawer::GetTimeStr(std::trunc(student->Params[UnitParam::LeftTrainingTime]), true));
    ASSERT_TRUE(slot->BoostButton());
    EXPECT_EQ(slot->BoostButton()->Text(),
              Localization::Localized("speed_up") + "\n<sprite name=hard> " + std::to_string(price));

    std::vector<MetaUnitModel*> pressed;
    // The signal is static and shared by the slots, so the handler learns from its argument which
    // unit was meant.
    ScopedConnection watch = RoomUnitInfoUI::PressedSpeedUp().Connect([&](MetaUnitModel& unit) { pressed.push_back(&unit); });
    // Taken just before the click, so the check measures what the speed-up cost and not a total.
    const int gems = meta->Data().GetCurrency(CurrencyType::Hard);
    ASSERT_GE(gems, price);
    slot->BoostButton()->SimulateClick();
    EXPECT_EQ(pressed, std::vector<MetaUnitModel*>{student.get()});
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Hard), gems - price) << "the school paid for the lesson";
    EXPECT_FLOAT_EQ(student->Params[UnitParam::LeftTrainingTime],
                    static_cast<float>(training->CachedBalance.TrainingDuration))
        << "the lesson was given at once and the next one begins";

    // A finished lesson waits to be accepted; a student on its way has a note and no button.
    student->SetFlag(UnitFlag::WaitingForExpPickup);
    GameGUI::UpdateMe(0.1f);
    EXPECT_EQ(slot->InfoText(), Localization::Localized("training_is_over"));
    EXPECT_EQ(slot->BoostButton()->Text(), Localization::Localized("accept"));
    slot->BoostButton()->SimulateClick();
    EXPECT_FALSE(student->HasFlag(UnitFlag::WaitingForExpPickup)) << "accepting collects the lesson";
    student->SetFlag(UnitFlag::RunningToDest);
    GameGUI::UpdateMe(0.1f);
    EXPECT_FALSE(slot->TrainingInfoShown());
    EXPECT_TRUE(slot->AdditionalInfoShown());
    EXPECT_EQ(slot->InfoText(), Localization::Localized("unit_is_on_the_way"));
}

TEST_F(UnitPlaces, AWorkRoomShowsItsWorkersItsOpenPlacesAndLocksUpToTheLevelThatGivesThem) {
    const BuildingBalance& building = *GameBalance::Building();
    const auto mine = Ready(RoomType::GoldMine, 12);
    const auto worker = Student();
    Seat(mine, worker, 0);
    info->Open(*mine);
    const auto& slots = places->Slots();
    EXPECT_EQ(slots[0]->Unit(), worker.get());
    EXPECT_EQ(slots[0]->Card()->_infoText->Text(), "+" + std::to_string(worker->WorkerFactorPerHour()));
    EXPECT_FALSE(slots[0]->AdditionalInfoShown()) << "a worker has no lesson";
    // Slot i is place i + 1. The search starts at the mine's own level and climbs to the first
    // level with enough places. If level 1 gave two places and level 3 gave three, slot 1 would be
    // open at level 1 and slot 2 locked until level 3.
    for (std::size_t i = 1; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        const int place = static_cast<int>(i) + 1;
        int level = mine->Level();
        while (level <= 10 && building.GetMaxPopulation(RoomType::GoldMine, static_cast<uint8_t>(level)) < place) {
            ++level;
        }
        // The search stops at 11 when no level up to 10 gives the place, which would make the lock
        // text below meaningless.
        ASSERT_LE(level, 10) << "the mine's balance gives six places at some level";
        EXPECT_TRUE(slots[i]->GetNode().ActiveSelf());
        EXPECT_EQ(slots[i]->Unit(), nullptr);
        EXPECT_EQ(Locked(*slots[i]), level > mine->Level());
        if (level > mine->Level()) {
            EXPECT_EQ(LockText(*slots[i]), Localization::Localized("lvl_needed", level));
        }
    }
    EXPECT_FALSE(places->VideoButton()->GetNode().ActiveSelf());

    // The barracks never has more than four places: the last two are hidden rather than locked.
    const auto barracks = Ready(RoomType::Barracks, 14);
    info->Open(*barracks);
    // The largest number of places at levels 1 to 10. That many slots are expected to be visible,
    // open and locked together.
    int most = 0;
    for (int level = 1; level <= 10; ++level) {
        most = std::max(most, building.GetMaxPopulation(RoomType::Barracks, static_cast<uint8_t>(level)));
    }
    ASSERT_LT(most, 6);
    EXPECT_EQ(Shown().size(), static_cast<std::size_t>(most));
}

/// A value row built by hand: icon, bar, number and caption.
class ValueRow : public RoomWindows {
protected:
    // Each part sits on a child node of its own, so the row can hide its bar without hiding the
    // number or the caption.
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
    // The number is cut to a whole one, but the bar uses the exact value: 3.9 of 4 is written 3/4
    // and fills 3.9 / 4 = 0.975. A target of zero or less leaves the bar visible and empty, so 5/0
    // doesn't divide by zero.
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
    // Zero deltas add nothing, not even the markup. Both calls return the row, so they can be
    // chained.
    row->AddDelta(0).AddDeltaTime(0);
    EXPECT_EQ(row->InfoText->Text(), caption);
    row->AddDelta(-3);
    const std::string withDelta = caption + "<size=140%><voffset=-0.14em><color=#99F853> -3";
    EXPECT_EQ(row->InfoText->Text(), withDelta);
    row->Redraw(SmallIcon::Exp, "room_exp_inc", 2.9f);  // same icon and caption: only the number
    EXPECT_EQ(row->Count->Text(), "2");
    EXPECT_EQ(row->InfoText->Text(), withDelta);
    // Without the reset, Redraw would see the same icon and caption and keep the old -3. After it
    // the caption is written anew and carries just the time delta.
    row->Reset();
    // The sign is written separately and the time is formatted from the absolute value, so -300
    // becomes a minus followed by the text for 300 seconds.
    row->Redraw(SmallIcon::Exp, "room_exp_inc", 2).AddDeltaTime(-300);
    EXPECT_EQ(row->InfoText->Text(), caption + "<size=140%><voffset=-0.14em><color=#99F853> -" +
                                         TimeAndValuesDrawer::GetTimeStr(300.0f, false));
}

}  // namespace
}  // namespace vh
