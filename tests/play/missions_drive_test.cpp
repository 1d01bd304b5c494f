// Missions played in the running game: the missions room's window lists the cards, a card turned over gathers a
// team, the team walks out past the entrance and back, and the room marks a finished mission. The school's own
// rooms and players' choices come through taps; only what no screen of a new school offers yet (a missions room,
// which needs a higher principal) is set up on the models first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "school_client/building/building_model.h"
#include "school_client/components/missions_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/missions/mission_card_ui.h"
#include "school_screens/missions/missions_room_info_widget.h"
#include "school_screens/overlays/room_worldspace_ui.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/rewards/level_rewards.h"
#include "school_screens/rewards/reward_container.h"
#include "school_screens/units_list/unit_selection_list_ui.h"
#include "support/game/drive_run.h"
#include "support/game/drive_session.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr int kBakeSale = 2;  // three students of level 1, repeated twice, pays soft_100 and food_120
constexpr int kLostCat = 1;   // one student

std::string Centre(const json& rect) {
    return std::to_string(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * 0.5f)) + " " +
           std::to_string(static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * 0.5f));
}

const json* ButtonWith(const json& look, const std::string& part) {
    for (const json& button : look["buttons"]) {
        if (button["path"].get<std::string>().ends_with(part)) {
            return &button;
        }
    }
    return nullptr;
}

/// The team places of a mission's card that a tap reaches, left to right.
std::vector<json> Slots(const json& look, int mission) {
    const std::string row = "Mission " + std::to_string(mission) + "/Content/MissionBack/MissionTeam/MissionTeamRow/";
    std::vector<json> slots;
    for (const json& button : look["buttons"]) {
        const std::string path = button["path"];
        const auto at = path.find(row);
        if (at != std::string::npos && path.find('/', at + row.size()) == std::string::npos) {
            slots.push_back(button);
        }
    }
    std::ranges::sort(slots, {}, [](const json& b) { return b["rect"][0].get<float>(); });
    return slots;
}

bool Shows(const json& look, const std::string& screen) {
    return std::ranges::find(look["screens"], json(screen)) != look["screens"].end();
}

class MissionsPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Running());
        Look(2);
        CloseNotices();
        meta = Models::Get<MetaModel>();
        data = Models::Get<GameData>();
        ASSERT_NE(meta, nullptr);
        // A ready missions room where the first empty plot stands.
        BuildingModel& building = meta->Building();
        const auto plot = building.GetRoom(0, 6);
        ASSERT_NE(plot, nullptr);
        building.DestroyRoom(0, 6, true);
        room = std::dynamic_pointer_cast<RoomModel>(building.BuildRoom(RoomType::Missions, 0, 6, RoomSize::Medium, 1,
                                                                       false));
        ASSERT_NE(room, nullptr);
        missions = meta->Get<MissionsComponent>();
        ASSERT_NE(missions, nullptr);
        Look(0.5);
    }

    json Look(double seconds = 0.1) {
        game.Send("step " + std::to_string(seconds));
        json look = game.Send("look");
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        return look;
    }
    json Tap(const json& look, const std::string& part, double seconds = 0.3) {
        const json* button = ButtonWith(look, part);
        EXPECT_NE(button, nullptr) << part << " among " << look["buttons"];
        if (button == nullptr) {
            return look;
        }
        game.Send("tap " + Centre((*button)["rect"]));
        return Look(seconds);
    }
    json TapSlot(const json& look, int mission, std::size_t index) {
        const std::vector<json> slots = Slots(look, mission);
        EXPECT_LT(index, slots.size()) << look["buttons"];
        if (index >= slots.size()) {
            return look;
        }
        game.Send("tap " + Centre(slots[index]["rect"]));
        const json after = Look(0.3);
        if (!Shows(after, "UnitSelectionListUI")) {
            return after;  // the tap emptied a place
        }
        return PickFree(after);
    }
    /// The picker's cards a tap reaches, left to right.
    static std::vector<json> PickerCards(const json& look) {
        std::vector<json> cards;
        for (const json& button : look["buttons"]) {
            const std::string path = button["path"];
            if (path.find("UnitSelectionListUI/") != std::string::npos && path.find("/Cards/") != std::string::npos) {
                cards.push_back(button);
            }
        }
        std::ranges::sort(cards, {}, [](const json& b) { return b["rect"][0].get<float>(); });
        return cards;
    }
    /// The index of the picker's first card for which `pick` holds, or -1.
    static int PickerIndex(const std::function<bool(MetaUnitModel&)>& pick) {
        const auto& cards = GameGUI::Get<UnitSelectionListUI>()->Cards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            UnitCardUI* card = cards[i].Get();
            if (card != nullptr && card->Unit() != nullptr && pick(*card->Unit())) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// Taps the picker's first student who is neither away nor in this team yet.
    json PickFree(const json& look) {
        const int index = PickerIndex([this](MetaUnitModel& unit) { return !picked.contains(unit.Id) && !unit.IsBusy(); });
        const std::vector<json> cards = PickerCards(look);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(cards.size())) << look["buttons"];
        if (index < 0 || index >= static_cast<int>(cards.size())) {
            return look;
        }
        picked.insert(GameGUI::Get<UnitSelectionListUI>()->Cards()[static_cast<std::size_t>(index)]->Unit()->Id);
        game.Send("tap " + Centre(cards[static_cast<std::size_t>(index)]["rect"]));
        return Look(0.3);
    }
    void CloseNotices() {
        for (int i = 0; i < 6; ++i) {
            const json look = Look(0.5);
            if (!Shows(look, "CongratulationsUI")) {
                return;
            }
            Tap(look, "CongratulationsUI/Window/Close", 1);
        }
    }
    MissionStatus& Mission(int id) {
        const auto found = std::ranges::find(data->Missions, id, &MissionStatus::Id);
        EXPECT_NE(found, data->Missions.end());
        return *found;
    }
    [[nodiscard]] bool ReadyMarkShown() const {
        const auto* overlay = dynamic_cast<RoomWorldspaceUI*>(room->Gui());
        return overlay != nullptr && overlay->HasFlag(RoomWorldspaceUI::StateFlag::ShowingReadyMark);
    }
    MissionsRoomInfoWidget* Widget() {
        RoomInfoUI* window = GameGUI::Get<RoomInfoUI>();
        return window != nullptr ? window->GetWidget<MissionsRoomInfoWidget>() : nullptr;
    }
    /// The room's popup, then its information button.
    json OpenMissionsWindow() {
        json look = Look();
        const json* rect = nullptr;
        for (const json& shown : look["rooms"]) {
            if (shown["type"] == "Missions") {
                rect = &shown["rect"];
            }
        }
        EXPECT_NE(rect, nullptr) << look["rooms"];
        game.Send("tap " + Centre(*rect));
        look = Look(0.5);
        if (!Shows(look, "RoomInfoUI")) {
            look = Tap(look, "Options/Info", 0.6);
        }
        EXPECT_TRUE(Shows(look, "RoomInfoUI")) << look["screens"];
        return look;
    }
    std::vector<std::shared_ptr<MetaUnitModelBase>> UnitsOf(const MissionStatus& mission) {
        std::vector<std::shared_ptr<MetaUnitModelBase>> units;
        for (const uint8_t id : mission.Units) {
            units.push_back(meta->Units().GetUnit(id));
        }
        return units;
    }

    test::DriveFolder folder;
    test::DrivenGame game{folder.Data().string()};
    std::shared_ptr<MetaModel> meta;
    std::shared_ptr<GameData> data;
    std::shared_ptr<RoomModel> room;
    std::shared_ptr<MissionsComponent> missions;
    std::set<uint8_t> picked;
};

TEST_F(MissionsPlay, ATeamWalksOutPastTheEntranceAndComesBackThroughTheDoorWithTheRewards) {
    MissionStatus& mission = Mission(kBakeSale);
    ASSERT_TRUE(mission.IsUpcoming()) << EnumName(mission.State);
    // One student is already away on the one-student mission, which puts the bake sale at the top of the list.
    ASSERT_TRUE(missions->RunMission(kLostCat, {missions->GetReadyForMissionUnits().back()}));
    json look = OpenMissionsWindow();
    MissionsRoomInfoWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    MissionCardUI* card = widget->GetMissionCard(kBakeSale);
    ASSERT_NE(card, nullptr);

    // Turning the card over shows its team's places; three of the five are asked for.
    look = Tap(look, "Mission 2", 0.6);
    EXPECT_EQ(card->CurrentState(), MissionCardUI::State::Back);
    const auto& slots = card->Slots();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(std::ranges::count_if(slots, [](UnitCardUI* slot) { return slot->GetNode().ActiveSelf(); }), 3);
    EXPECT_FALSE(card->ActionButtonShown());
    for (int i = 0; i < 3; ++i) {
        look = TapSlot(look, kBakeSale, static_cast<std::size_t>(i));
    }
    ASSERT_TRUE(card->ActionButtonShown()) << "a full team can be sent";
    look = Tap(look, "Mission 2/MissionActionButton", 0.6);
    EXPECT_FALSE(Shows(look, "RoomInfoUI")) << "the window closes once the team is off";
    ASSERT_EQ(mission.State, MissionState::InProgress);
    const auto team = UnitsOf(mission);
    ASSERT_EQ(team.size(), 3u);

    // Each walks to its own spot off the screen and is hidden there.
    Look(25);
    for (std::size_t i = 0; i < team.size(); ++i) {
        auto* unit = dynamic_cast<MetaUnitModel*>(team[i].get());
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->CurrentNode(), nullptr);
        EXPECT_EQ(unit->CurrentNode()->Type(), RoomObjectType::OutOfScreen) << i;
        EXPECT_EQ(unit->CurrentNode()->Index(), i);
        EXPECT_TRUE(unit->HasFlag(UnitFlag::Hidden)) << i;
    }

    // The card counts down what is left of the mission.
    look = OpenMissionsWindow();
    card = Widget()->GetMissionCard(kBakeSale);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->StateText(), Localization::Localized("in_progress"));
    EXPECT_EQ(card->DurationText(),
              TimeAndValuesDrawer::GetTimeStr(mission.Config->Duration - mission.Progress, false));
    GameGUI::Get<RoomInfoUI>()->Close();
    EXPECT_FALSE(ReadyMarkShown());

    // Back after the mission's time: the room marks it and a tap on the room opens its window.
    game.Send("away 700");
    look = Look(1.5);  // past the loading screen that time away brings
    EXPECT_EQ(mission.State, MissionState::WaitingForComplete);
    EXPECT_TRUE(ReadyMarkShown());
    // The one-student mission came back too; taken first, it leaves the bake sale alone at the top.
    ASSERT_TRUE(missions->CompleteMission(kLostCat, UnitsOf(Mission(kLostCat))));
    EXPECT_TRUE(ReadyMarkShown()) << "the bake sale still waits";
    const int soft = data->GetCurrency(CurrencyType::Soft);
    look = OpenMissionsWindow();
    card = Widget()->GetMissionCard(kBakeSale);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Widget()->GetMissionCard(-1), card) << "a finished mission leads the list";
    ASSERT_TRUE(card->ActionButtonShown());
    look = Tap(look, "Mission 2/MissionActionButton", 0.3);
    EXPECT_EQ(data->GetCurrency(CurrencyType::Soft), soft + 100);
    EXPECT_FALSE(ReadyMarkShown());
    EXPECT_EQ(mission.State, MissionState::UpcomingDelayed);
    for (std::size_t i = 0; i < team.size(); ++i) {
        auto* unit = dynamic_cast<MetaUnitModel*>(team[i].get());
        EXPECT_FALSE(unit->HasFlag(UnitFlag::OnMission));
        EXPECT_FALSE(unit->HasFlag(UnitFlag::Hidden));
        EXPECT_NE(unit->MovementDestRoom(), nullptr) << "walks in from spot " << i;
    }
    Look(25);
    for (const auto& unit : team) {
        auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
        ASSERT_NE(client->CurrentNode(), nullptr);
        EXPECT_NE(client->CurrentNode()->Type(), RoomObjectType::OutOfScreen) << "came in";
    }
}

TEST_F(MissionsPlay, ARepeatableMissionRunsItsCountAgainAndItsCardGoesAfterTheLast) {
    MissionStatus& mission = Mission(kBakeSale);
    const int delay = static_cast<int>(mission.Config->Delay);
    const int duration = static_cast<int>(mission.Config->Duration);
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(mission.IsUpcoming()) << "run " << run << " " << EnumName(mission.State);
        std::vector<std::shared_ptr<MetaUnitModelBase>> team;
        for (const auto& unit : missions->GetReadyForMissionUnits()) {
            if (team.size() < 3) {
                team.push_back(unit);
            }
        }
        ASSERT_TRUE(missions->RunMission(kBakeSale, team));
        game.Send("away " + std::to_string(duration + 5));
        Look(1.5);  // past the loading screen that time away brings
        ASSERT_EQ(mission.State, MissionState::WaitingForComplete);
        ASSERT_TRUE(missions->CompleteMission(kBakeSale, team));
        EXPECT_FALSE(missions->CompleteMission(kBakeSale, team)) << "nothing to complete twice";
        EXPECT_EQ(game.Send("look")["errors"].size(), 1u) << "the refusal says why";
        if (run < 2) {
            EXPECT_EQ(mission.State, MissionState::UpcomingDelayed);
            game.Send("away " + std::to_string(delay + 5));
            Look(1.5);
        }
    }
    EXPECT_EQ(mission.State, MissionState::Completed);
    OpenMissionsWindow();
    EXPECT_EQ(Widget()->GetMissionCard(kBakeSale), nullptr);
}

TEST_F(MissionsPlay, ACardPayingAStudentsShardsShowsTheStudentsFaceAndHowMany) {
    const auto& rows = GameBalance::Global()->Missions;
    const auto paying = std::ranges::find_if(rows, [](const MissionConfig& row) {
        return std::ranges::any_of(row.Rewards, [](const Reward& r) { return r.Type == RewardType::Unit && r.Value > 0; });
    });
    ASSERT_NE(paying, rows.end()) << "some mission pays a student's shards";
    OpenMissionsWindow();
    ASSERT_FALSE(Widget()->Cards().empty());
    MissionStatus shown(*paying);
    shown.State = MissionState::Upcoming;
    MissionCardUI& card = Widget()->Cards().front()->Draw(shown);
    Look(1);
    bool found = false;
    for (const Ref<RewardContainer>& cell : card.Rewards()->Containers()) {
        if (cell->GetReward().Type == RewardType::Unit) {
            found = true;
            EXPECT_TRUE(cell->AvatarShown()) << cell->GetReward().ToString();
            EXPECT_EQ(cell->CountText(), std::to_string(cell->GetReward().Value));
        }
    }
    EXPECT_TRUE(found) << paying->Name;
}

TEST_F(MissionsPlay, CardsListByStateAndOneCardTurnsAtATime) {
    // One away, one waiting to be completed, the rest upcoming in the order the player's data holds them.
    std::vector<std::shared_ptr<MetaUnitModelBase>> one{missions->GetReadyForMissionUnits().front()};
    ASSERT_TRUE(missions->RunMission(kLostCat, one));
    json look = OpenMissionsWindow();
    std::vector<int> order;
    for (MissionCardUI* card : Widget()->Cards()) {
        order.push_back(card->MissionId());
        EXPECT_NE(card->Mission()->State, MissionState::Locked);
        EXPECT_NE(card->Mission()->State, MissionState::Completed);
    }
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.front(), kBakeSale) << "ready to start before away";
    EXPECT_EQ(order[1], kLostCat);

    // A 3-student team sits lower than a 4-student one would.
    MissionCardUI* bakeSale = Widget()->GetMissionCard(kBakeSale);
    EXPECT_EQ(bakeSale->TeamRowY(), static_cast<float>(bakeSale->_smallTeamPos));

    // Gathering on one card, then turning another, turns the first back and drops its team.
    look = Tap(look, "Mission 2", 0.6);
    look = TapSlot(look, kBakeSale, 0);
    EXPECT_EQ(bakeSale->Units().size(), 1u);
    look = TapSlot(look, kBakeSale, 0);
    EXPECT_TRUE(bakeSale->Units().empty()) << "a second tap empties the place";
    look = TapSlot(look, kBakeSale, 0);
    MissionCardUI* lostCat = Widget()->GetMissionCard(kLostCat);
    lostCat->Flip();
    Look(0.6);
    EXPECT_EQ(lostCat->CurrentState(), MissionCardUI::State::Back);
    EXPECT_EQ(bakeSale->CurrentState(), MissionCardUI::State::Front);
    EXPECT_TRUE(bakeSale->Units().empty());

    // The student away on the other mission is listed with what keeps them; picking them says so and the picker
    // stays open for another choice.
    lostCat->FlipBack();
    bakeSale->Flip();
    look = Look(0.6);
    const std::vector<json> slots = Slots(look, kBakeSale);
    ASSERT_FALSE(slots.empty());
    game.Send("tap " + Centre(slots[0]["rect"]));
    look = Look(0.3);
    ASSERT_TRUE(Shows(look, "UnitSelectionListUI"));
    auto* away = dynamic_cast<MetaUnitModel*>(one.front().get());
    ASSERT_NE(away, nullptr);
    const int index = PickerIndex([away](MetaUnitModel& unit) { return &unit == away; });
    const std::vector<json> cards = PickerCards(look);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(cards.size()));
    const std::string busy = away->GetBusinessStr();
    ASSERT_FALSE(busy.empty());
    game.Send("tap " + Centre(cards[static_cast<std::size_t>(index)]["rect"]));
    look = Look(0.2);
    EXPECT_TRUE(Shows(look, "UnitSelectionListUI")) << "a busy student keeps the picker open";
    EXPECT_TRUE(std::ranges::any_of(look["labels"], [&](const json& label) { return label["text"] == busy; }))
        << look["labels"];
    EXPECT_TRUE(bakeSale->Units().empty());
    look = PickFree(look);
    EXPECT_FALSE(Shows(look, "UnitSelectionListUI")) << "a free student is taken and the picker closes";
    EXPECT_EQ(bakeSale->Units().size(), 1u);
}

}  // namespace
}  // namespace vh
