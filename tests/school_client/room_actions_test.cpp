// What a selected room's popup and windows do: speeding a build up and starting an upgrade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/scene/node.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/rooms/room_model.h"
#include "school_client_fixture.h"
#include "school_model/building/building_options.h"
#include "school_model/meta/game_data.h"
#include "school_screens/room_windows/room_info_popup_ui.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {
namespace {

using State = SceneInteractionComponent::InteractionState;

// Starts each test in a school past its tutorial and keeps a text record of the two events a room
// action can answer with: an upgrade begun, or a currency that fell short.
class RoomActions : public test::SchoolClientTest {
protected:
    void SetUp() override {
        StartSchool();
        meta->Data().SetFlag(GameData::Flag::TutorialFinished);
        interaction = meta->Get<SceneInteractionComponent>();
        ASSERT_NE(interaction, nullptr);
        // The last argument of either event is read as the currency, which gives lines such as
        // "NotEnoughCurrency Hard". The connection is held in a member because it lasts only as
        // long as the ScopedConnection does.
        events = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs& args) {
            if (type.Is(MetaEvents::RoomUpgradeStarted) || type.Is(MetaEvents::NotEnoughCurrency)) {
                raised.push_back(std::string(EnumName(*type.As<MetaEvents>())) +
                                 (args.empty() ? "" : " " + std::string(EnumName(*args.back().Enum<CurrencyType>()))));
            }
        });
    }

    /// A room being built, `left` seconds from its end.
    std::shared_ptr<RoomModelBase> Building(float left) {
        auto room = meta->Building().BuildRoom(RoomType::GoldMine, 0, 6, RoomSize::Small, 1, false);
        // The second value is the full length of the build, so only the time left differs between
        // the cases.
        room->WaitDuration(left, 3000.0f);
        return room;
    }
    // Spends whatever is there before adding, so the amount is exactly value and not value on top
    // of the starting gems.
    void SetHard(int value) {
        GameData& data = meta->Data();
        data.SpendCurrency(CurrencyType::Hard, data.GetCurrency(CurrencyType::Hard));
        data.AddCurrency(CurrencyType::Hard, value, CurrencySource::Bought);
    }
    // The cast is unchecked, so the room must be one that the client's building made.
    RoomModel& Client(const std::shared_ptr<RoomModelBase>& room) { return static_cast<RoomModel&>(*room); }

    std::shared_ptr<SceneInteractionComponent> interaction;
    ScopedConnection events;
    std::vector<std::string> raised;
};

TEST_F(RoomActions, ASpeedUpIsFreeNearTheEndAndOtherwiseCostsItsHardPriceOrReportsTheShortage) {
    const float freeTime = SceneInteractionComponent::FreeUpgradeTime();
    // The first case uses freeTime - 1, which has to stay above zero to leave a build that is
    // still running.
    ASSERT_GT(freeTime, 1.0f);
    const struct {
        const char* why;
        float left;
        int hard;
        bool finished;
    } cases[] = {
        {"less than the free time left", freeTime - 1.0f, 0, true},
        {"hours left and the gems to pay", 3000.0f, 10000, true},
        {"hours left and no gems", 3000.0f, 0, false},
    };
    for (const auto& c : cases) {
        raised.clear();
        const auto room = Building(c.left);
        // Read while the build is still running, before the press can finish it. A price exists
        // even within the free time; it is just not charged.
        const int price = interaction->GetUpgradeHardPrice(*room);
        SetHard(c.hard);
        interaction->SelectRoom(&Client(room));
        ASSERT_EQ(interaction->TargetRoom(), room.get()) << c.why;

        interaction->OnPressedRoomSpeedUp();
        // A build with no time left is accepted at once.
        EXPECT_EQ(room->IsReady(), c.finished) << c.why;
        const bool free = c.left < freeTime;
        // Only a finish outside the free time is paid for, 10000 - price in the second case. The
        // free finish and the refused one leave the gems as they were.
        EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Hard), c.finished && !free ? c.hard - price : c.hard)
            << c.why;
        EXPECT_EQ(raised, c.finished ? std::vector<std::string>{} : std::vector<std::string>{"NotEnoughCurrency Hard"})
            << c.why;
        EXPECT_GT(price, 0) << c.why;
        // Each case builds on the same spot, so the selection is dropped and the room destroyed
        // before the next one.
        interaction->Interrupt(false, false);
        meta->Building().DestroyRoom(room);
    }
}

TEST_F(RoomActions, AnUpgradeIsPaidAndStartedOnlyWithAFreeBuilder) {
    const auto principal = meta->Building().PrincipalRoom();
    ASSERT_NE(principal, nullptr);
    const PossibleRoomUpgrade offer(principal, principal->Level());
    ASSERT_TRUE(offer.Allowed);
    GameData& data = meta->Data();
    // Enough soft currency is added first, so that a missing builder is the only thing that can
    // stop the upgrade.
    data.AddCurrency(CurrencyType::Soft, offer.SoftPrice, CurrencySource::Bought);

    // Both builders at work: the shortage is reported and nothing is paid.
    const auto first = Building(3000.0f);
    const auto second = meta->Building().BuildRoom(RoomType::Bank, 1, 8, RoomSize::Small, 1, false);
    second->WaitDuration(3000.0f, 3000.0f);
    ASSERT_TRUE(meta->AllBuildersAreBusy());
    const int soft = data.GetCurrency(CurrencyType::Soft);
    // A missing builder is reported through the same event as missing money, with Builder in place
    // of the currency.
    interaction->OnPressedStartUpgrade(offer);
    EXPECT_TRUE(principal->IsReady());
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), soft);
    EXPECT_EQ(raised, std::vector<std::string>{"NotEnoughCurrency Builder"});

    raised.clear();
    // Frees one of the two builders while the first room goes on building, so one free builder is
    // enough.
    meta->Building().DestroyRoom(second);
    interaction->OnPressedStartUpgrade(offer);
    EXPECT_TRUE(principal->IsInProgress());
    EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), soft - offer.SoftPrice);
    EXPECT_EQ(raised, std::vector<std::string>{"RoomUpgradeStarted Soft"});
}

TEST_F(RoomActions, AHardUpgradeIsFinishedAtOnceAndARefusedOfferDoesNothing) {
    const auto principal = meta->Building().PrincipalRoom();
    const PossibleRoomUpgrade offer(principal, principal->Level());
    // The 5 extra gems show that exactly the price is taken, not the whole amount.
    SetHard(offer.HardPrice() + 5);

    // The copy differs from the real offer in Allowed alone, and the gems would cover it, so the
    // refusal can only come from that flag.
    PossibleRoomUpgrade refused = offer;
    refused.Allowed = false;
    interaction->OnPressedStartHardUpgrade(refused);
    EXPECT_TRUE(principal->IsReady());
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Hard), offer.HardPrice() + 5);

    interaction->OnPressedStartHardUpgrade(offer);
    // The room is ready after the refusal as well; it is the level, now 2, that shows the upgrade
    // was made and completed without a wait.
    EXPECT_TRUE(principal->IsReady());
    EXPECT_EQ(principal->Level(), 2);
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Hard), 5);
    EXPECT_EQ(raised, std::vector<std::string>{"RoomUpgradeStarted Hard"});
}

TEST_F(RoomActions, OnlyTheRoomsOwnWindowsLeaveItSelectedWhenTheyCoverTheHud) {
    const auto room = meta->Building().Entrance();
    RoomInfoUI info;
    RoomUpgradeUI upgrade;
    RoomInfoPopupUI other;
    for (BaseWindow* window : std::vector<BaseWindow*>{&info, &upgrade}) {
        // Selecting again on each pass gives both windows the same start, and the room is still
        // selected when the third window, which must clear it, comes up.
        interaction->Select(*room);
        interaction->OnHudOverlapped(*window);
        EXPECT_EQ(interaction->State(), State::RoomSelected);
    }
    interaction->OnHudOverlapped(other);
    EXPECT_EQ(interaction->State(), State::None);
    EXPECT_EQ(interaction->Selected(), nullptr);
}

}  // namespace
}  // namespace vh
