/*
 * Drives build mode from the player's side and checks what it shows, charges, builds and raises. A
 * recorder stands in for the real screens: it logs the calls build mode makes and keeps the
 * callbacks passed to it, which the tests then invoke as button, card and cell presses. A test run
 * goes from the build button to the list, from a chosen card to the cells, and from a pressed cell
 * to a room under construction. The fixture must install the recorder before the school starts,
 * and it collects the two building events so that their number and order can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "school_client/building/building_model.h"
#include "school_client/components/build_mode_screens.h"
#include "school_client/components/currency_component.h"
#include "school_client/components/room_building_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client/school_client_fixture.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"

namespace vh {
namespace {

/// Screens that remember what build mode asked of them and hand back the listeners it gave.
class RecordingScreens final : public IBuildModeScreens {
public:
    // The handler joins a signal the test fires itself, so calling buildPressed() has the effect
    // of a press on the real button.
    Connection OnBuildPressed(std::function<void()> handler) override { return buildPressed.Connect(handler); }
    void LeaveBuildItems() override { calls.emplace_back("leave"); }
    void SetCurrenciesState(bool active) override { calls.emplace_back(active ? "currencies on" : "currencies off"); }
    void ShowAllItems() override { calls.emplace_back("show all"); }
    // Both callbacks outlive this call: a test runs them later to choose a card or press close. A
    // later list replaces them along with the options.
    void OpenRoomButtons(const AllPossibleRoomsToBuild& options, std::function<void(const PossibleRoom&)> onSelected,
                         std::function<void()> onClosePressed) override {
        calls.emplace_back("list");
        listed = options.Rooms;
        select = std::move(onSelected);
        close = std::move(onClosePressed);
    }
    void CloseRoomButtons() override { calls.emplace_back("hide list"); }
    void OpenRoomButtonsAgain() override { calls.emplace_back("list again"); }
    void CloseRoomList() override { calls.emplace_back("close list"); }
    void OpenPossiblePositions(const PossibleRoom& option, std::function<void(RoomPosition)> onSelected) override {
        calls.emplace_back("cells");
        cellsOf = option.Type;
        positions = option.Positions;
        pressCell = std::move(onSelected);
    }
    void CloseCells() override { calls.emplace_back("close cells"); }
    void OpenOkDialog(const std::string& text) override { dialogs.push_back(text); }

    // Works on the options of the latest list, and the type must be among them, because the search
    // result is dereferenced directly.
    [[nodiscard]] const PossibleRoom& Listed(RoomType type) const {
        return *std::ranges::find(listed, type, &PossibleRoom::Type);
    }
    // Counts since the log was last cleared, which is why tests clear calls before the step they
    // want to measure.
    [[nodiscard]] int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    Signal<> buildPressed;
    // Kept in call order, so a test can compare a whole sequence as well as count single entries.
    std::vector<std::string> calls;
    std::vector<PossibleRoom> listed;
    std::function<void(const PossibleRoom&)> select;
    std::function<void()> close;
    // None until cells are opened for the first time, so a test can tell which type they were
    // opened for.
    RoomType cellsOf = RoomType::None;
    std::vector<RoomPosition> positions;
    std::function<void(RoomPosition)> pressCell;
    std::vector<std::string> dialogs;
};

// Starts a school with the recorder in place of the screens and offers shortcuts to build mode,
// the game data and the balance of a currency.
class RoomBuilding : public test::SchoolClientTest {
protected:
    void SetUp() override {
        // Screens is static, so it is filled before StartSchool and already holds the recorder
        // while the school is starting.
        RoomBuildingComponent::Screens = screens;
        StartSchool();
        // Other events are dropped, so the size of raised is exactly the number of build starts
        // and build ends seen so far.
        events = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs& args) {
            if (type.Is(MetaEvents::RoomBuildStarted) || type.Is(MetaEvents::RoomBuilt)) {
                raised.push_back({type, args});
            }
        });
    }
    // The static would otherwise carry this test's recorder into the next one. The fixture's own
    // pointer still keeps the recorder alive here.
    void TearDown() override { RoomBuildingComponent::Screens.reset(); }

    RoomBuildingComponent& Mode() { return *meta->Get<RoomBuildingComponent>(); }
    GameData& Data() { return meta->Data(); }
    // Sets a balance by adding or spending the difference to the current total. With 300 held, a
    // request for 1000 adds 700 and a request for 0 spends 300; an equal amount spends 0.
    void SetCurrency(CurrencyType type, int amount) {
        Currency& currency = Data().GetCurrencyObj(type);
        const int have = static_cast<int>(currency.Total());
        if (amount > have) {
            currency.Add(amount - have, CurrencySource::Earned);
        } else {
            currency.Spend(have - amount);
        }
    }
    /// Presses the build button and the card of the type, as the player does.
    void Choose(RoomType type) {
        // If the list is already open the press is ignored and the card is taken from that list. A
        // failed assertion here ends only this helper, not the test that called it.
        screens->buildPressed();
        ASSERT_TRUE(screens->select);
        screens->select(screens->Listed(type));
    }

    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    ScopedConnection events;
    std::vector<std::pair<EventValue, EventArgs>> raised;
};

TEST_F(RoomBuilding, TheBuildButtonListsEveryTypeOnceInOrderWithTheLockedOnesLast) {
    screens->buildPressed();
    screens->buildPressed();
    EXPECT_EQ(screens->Count("list"), 1) << "a second press while the list is open does nothing";
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingRoom);
    EXPECT_TRUE(meta->HasFlag(MetaFlag::Building));
    EXPECT_EQ(screens->Count("leave"), 1);

    const BuildingBalance& building = *GameBalance::Building();
    ASSERT_FALSE(screens->listed.empty());
    // Order alone must explain the sequence on screen, so the locked types have to sink through
    // their Order value and not through a separate sort.
    EXPECT_TRUE(std::ranges::is_sorted(screens->listed, {}, &PossibleRoom::Order));
    bool lockedSeen = false;
    for (const PossibleRoom& option : screens->listed) {
        // A locked type sinks below every open one.
        EXPECT_FALSE(lockedSeen && !option.IsLocked) << EnumName(option.Type) << " is open after a locked type";
        lockedSeen = lockedSeen || option.IsLocked;
        // The order from the balance is a lower bound: build mode may push an option further down
        // but not lift it above its configured place.
        EXPECT_GE(option.Order, building.GetOrder(option.Type));
        EXPECT_NE(option.CurrencyResult, NeededCurrencyResult::None) << EnumName(option.Type) << " is priced";
    }
    EXPECT_TRUE(lockedSeen) << "a new school cannot build everything yet";
    EXPECT_TRUE(screens->Listed(RoomType::Barracks).IsLocked);
}

TEST_F(RoomBuilding, APressedCellPaysBuildsTheSmallestRoomAndRaisesItsStartThenItsEndOnce) {
    // Enough for the level 1 price, so this test takes the plain path without the crystal dialog.
    SetCurrency(CurrencyType::Soft, 1000);
    meta->SetFlag(MetaFlag::IgnoreSceneDrag);  // as a window over the HUD sets it
    Choose(RoomType::Bank);
    ASSERT_EQ(screens->cellsOf, RoomType::Bank);
    ASSERT_FALSE(screens->positions.empty());
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingCell);
    EXPECT_EQ(screens->Count("hide list"), 1);
    EXPECT_EQ(screens->Count("currencies off"), 1);
    EXPECT_FALSE(meta->HasAnyFlag(MetaFlag::IgnoreSceneDrag)) << "the player may pan to the cells";

    const int price = GameBalance::Building()->GetPrice(RoomType::Bank, 1);
    // Copied, so the cell can still be used to look up the room after the press has closed the
    // cells.
    const RoomPosition at = screens->positions.front();
    ASSERT_EQ(meta->Building().GetRoomsCount(RoomType::Bank), 0);
    screens->pressCell(at);

    EXPECT_EQ(Data().GetCurrency(CurrencyType::Soft), 1000 - price);
    ASSERT_EQ(meta->Building().GetRoomsCount(RoomType::Bank), 1);
    const auto room = meta->Building().GetRoom(at.Floor, at.Cell);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Type(), RoomType::Bank);
    // Build mode asks for a small room; the bank is never smaller than medium.
    EXPECT_EQ(room->SizeType(), RoomSize::Medium);
    EXPECT_TRUE(room->IsInProgress());
    // While building, the stored level stays 0; it is the finished room that reports level 1
    // below.
    EXPECT_EQ(room->StoredLevel(), 0);
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::None);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::Building));
    EXPECT_EQ(screens->Count("close list"), 1);
    EXPECT_EQ(screens->Count("show all"), 1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(raised[0].first.Is(MetaEvents::RoomBuildStarted));
    // The first argument is the very room now standing in the building, compared by address and
    // not by type.
    EXPECT_EQ(raised[0].second.at(0).Object<RoomModelBase>(), room.get());

    const float duration = static_cast<float>(GameBalance::Building()->GetDuration(RoomType::Bank, 1));
    ASSERT_GT(duration, 0.0f);
    // Runs three seconds past the end, so a second end event would show up in raised. A duration
    // of 10 gives t from 0 to 12, which is 13 updates of one second.
    for (float t = 0.0f; t < duration + 3.0f; t += 1.0f) {
        meta->Update(1.0f);
    }
    EXPECT_TRUE(room->IsReady());
    EXPECT_EQ(room->Level(), 1);
    ASSERT_EQ(raised.size(), 2u) << "the end is raised once";
    EXPECT_TRUE(raised[1].first.Is(MetaEvents::RoomBuilt));
    EXPECT_EQ(raised[1].second.at(0).Object<RoomModelBase>(), room.get());
    EXPECT_EQ(*raised[1].second.at(1).If<int32_t>(), 1);
}

TEST_F(RoomBuilding, ATypeDearerThanTheCoinsAsksForCrystalsAndThenSpendsAllCoinsAndTheRestInCrystals) {
    const int price = GameBalance::Building()->GetPrice(RoomType::Bank, 1);
    // Half the price forces a shortage. A price of 301 would leave 150 coins held and 151 to be
    // converted to crystals.
    const int soft = price / 2;
    SetCurrency(CurrencyType::Soft, soft);
    SetCurrency(CurrencyType::Hard, 500);
    const int hardNeeded = Currency::ToHard(price - soft);
    ASSERT_GT(hardNeeded, 0);

    Choose(RoomType::Bank);
    EXPECT_EQ(screens->Listed(RoomType::Bank).CurrencyResult, NeededCurrencyResult::CanPayWithHard);
    EXPECT_EQ(screens->Count("cells"), 0) << "the shortage is asked first";
    // Stands in for the press in the dialog. The amount must be the converted shortage, and the
    // cells open only after it.
    meta->Get<CurrencyComponent>()->OnPayWithHardPressed(hardNeeded);  // the dialog's pay option
    ASSERT_EQ(screens->Count("cells"), 1);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Soft), soft) << "nothing is paid before a cell is chosen";

    screens->pressCell(screens->positions.front());
    // The coins go first, down to zero, and crystals cover just the remainder, so the two balances
    // together prove the split.
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Soft), 0);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::Hard), 500 - hardNeeded);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(RoomBuilding, ACellPressWithoutBuildersOrMoneyChangesNothingAndKeepsTheCells) {
    SetCurrency(CurrencyType::Soft, 1000);
    Choose(RoomType::GoldMine);
    ASSERT_EQ(screens->Count("cells"), 1);
    // The money is taken away after the cells have opened, so the check made when the card was
    // chosen no longer holds and the press has to check again.
    SetCurrency(CurrencyType::Soft, 0);
    SetCurrency(CurrencyType::Hard, 0);
    screens->pressCell(screens->positions.front());
    EXPECT_EQ(meta->Building().GetRoomsCount(RoomType::GoldMine), 0);
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingCell);
    EXPECT_TRUE(raised.empty());

    // Every builder busy: the second of two builds waits for a builder.
    SetCurrency(CurrencyType::Soft, 10000);
    // The same cell callback works once money is back, because the refused press left the cell
    // selection open.
    screens->pressCell(screens->positions.front());
    ASSERT_EQ(meta->Building().GetRoomsCount(RoomType::GoldMine), 1);
    screens->calls.clear();
    // Each pass starts one more room until no builder is left. The log is cleared every time so
    // that one "cells" entry means this pass opened them.
    while (!meta->AllBuildersAreBusy()) {
        Choose(RoomType::DiningRoom);
        ASSERT_EQ(screens->Count("cells"), 1);
        screens->pressCell(screens->positions.front());
        screens->calls.clear();
    }
    Choose(RoomType::Medical);
    // Rules out a missing place and a lock as the cause, which leaves the busy builders as the
    // reason no cells open.
    ASSERT_FALSE(screens->Listed(RoomType::Medical).Positions.empty());
    ASSERT_FALSE(screens->Listed(RoomType::Medical).IsLocked);
    EXPECT_EQ(screens->Count("cells"), 0) << "no free builder: the shortage is reported instead";
    EXPECT_EQ(meta->Building().GetRoomsCount(RoomType::Medical), 0);
}

TEST_F(RoomBuilding, CloseStepsBackFromTheCellsAndLeavesFromTheList) {
    SetCurrency(CurrencyType::Soft, 1000);
    Choose(RoomType::GoldMine);
    ASSERT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingCell);

    screens->calls.clear();
    screens->close();
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingRoom);
    // The exact order matters here: currencies return, the cells go, and only then does the list
    // come back.
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"currencies on", "close cells", "list again"}));
    EXPECT_TRUE(meta->HasFlag(MetaFlag::IgnoreSceneDrag | MetaFlag::IgnoreSceneTaps));
    EXPECT_TRUE(meta->HasFlag(MetaFlag::Building));

    screens->calls.clear();
    // The same callback acts by state: from the cells it went back to the list, and from the list
    // it now leaves build mode.
    screens->close();
    EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::None);
    EXPECT_FALSE(meta->HasFlag(MetaFlag::Building));
    EXPECT_EQ(screens->Count("show all"), 1);
    EXPECT_EQ(screens->Count("close list"), 1);
    EXPECT_FALSE(Mode().ChosenRoom().has_value());

    // Build mode is open again for the next press.
    screens->buildPressed();
    // The log was cleared before build mode was left, so this one entry can only come from the new
    // press.
    EXPECT_EQ(screens->Count("list"), 1);
}

TEST_F(RoomBuilding, ATypeThatCannotBeBuiltExplainsItselfAndStaysOnTheList) {
    struct Case {
        const char* name;
        std::vector<RoomPosition> positions;
        bool locked;
        LockReason reason;
        std::string text;
    };
    // Any non-empty list will do: it keeps the "no place" answer out of the cases that are meant
    // to fail on their lock.
    const std::vector<RoomPosition> somewhere{RoomPosition{0, 6, RoomSize::Small}};
    const std::vector<Case> cases{
        {"no place", {}, false, LockReason::None, Localization::Localized(Token::no_place_for_room)},
        {"principal level", somewhere, true, LockReason::NeedsPrincipalRoomUpgrade,
         Localization::Localized(Token::principal_room_lvl_needed, 3)},
        {"locked", somewhere, true, LockReason::IsLocked, Localization::Localized(Token::principal_room_lvl_needed, 3)},
        {"max count", somewhere, true, LockReason::MaxCountReached, Localization::Localized(Token::max_count_reached)},
    };
    screens->buildPressed();
    for (const Case& c : cases) {
        // Made by hand and passed straight to the callback, so the cases don't depend on what the
        // current school has locked.
        PossibleRoom option(RoomType::GoldMine);
        option.Positions = c.positions;
        option.IsLocked = c.locked;
        option.Reason = c.reason;
        // Set in all the cases, but it shows only in the two texts that name the principal's
        // level, which are formatted with the same 3.
        option.NeededPrincipalRoomLevel = 3;
        screens->dialogs.clear();
        screens->select(option);
        ASSERT_EQ(screens->dialogs.size(), 1u) << c.name;
        EXPECT_EQ(screens->dialogs[0], c.text) << c.name;
        // Staying on the list is also what lets the next case choose a card without another press
        // of the build button.
        EXPECT_EQ(Mode().CurrentState(), RoomBuildingComponent::State::SelectingRoom) << c.name;
        EXPECT_EQ(screens->Count("cells"), 0) << c.name;
    }
}

}  // namespace
}  // namespace vh
