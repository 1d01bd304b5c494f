/*
 * Builds the mission cards from the player's data and passes their presses on to the missions
 * component. Init sets the template card aside and listens for state changes; each Open finds the
 * component if needed and rebuilds the list. From then on UpdateMe ticks the cards, and a mission
 * that becomes completed loses its card through the state event. The cards are kept as plain
 * pointers, so code here that destroys a card's node also drops its pointer from the list.
 */
#include "school_screens/missions/missions_room_info_widget.h"

#include <algorithm>

#include "base/logging/debug.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/missions_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/missions/mission_card_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(MissionsRoomInfoWidget);

void MissionsRoomInfoWidget::Init() {
    // The first card found below the widget serves only as the model for copies. It is switched
    // off here and RedrawList switches each copy on.
    if (MissionCardUI* card = GetNode().GetComponentInChildren<MissionCardUI>(true)) {
        _template = card;
        card->GetNode().SetActive(false);
    }
    // The event is shared by all missions, so changes arrive here even for missions without a
    // card, and the handler does the filtering.
    _stateChanged = MissionStatus::StateChangedEvent().Connect(
        [this](MissionStatus& mission) { OnMissionStateChanged(mission); });
    if (_scroll.Get() == nullptr) {
        _scroll = GetNode().GetComponentInChildren<ScrollView>(true);
    }
    RoomInfoWidget::Init();
}

bool MissionsRoomInfoWidget::AvailableForRoom(const RoomModelBase& room) const {
    return room.Type() == RoomType::Missions;
}

void MissionsRoomInfoWidget::Open(RoomModelBase& room) {
    RoomInfoWidget::Open(room);
    // Undoes a scroll lock that may be left from an earlier showing.
    SetScrollEnabled(true);
    // The component is held weakly and looked up again once it has expired, so the widget follows
    // a newly created model without keeping the old one alive.
    if (_missionsComponent.expired()) {
        if (const auto meta = Models::Get<MetaModel>()) {
            _missionsComponent = meta->Get<MissionsComponent>();
        }
    }
    RedrawList();
}

void MissionsRoomInfoWidget::UpdateMe(float deltaTime) {
    if (!IsActive()) {
        return;
    }
    for (MissionCardUI* card : _cards) {
        card->UpdateMe(deltaTime);
    }
}

bool MissionsRoomInfoWidget::ScrollEnabled() const {
    const ScrollView* scroll = _scroll.Get();
    return scroll != nullptr && scroll->Scrollable();
}

void MissionsRoomInfoWidget::SetScrollEnabled(bool enabled) {
    if (ScrollView* scroll = _scroll.Get()) {
        scroll->SetScrollable(enabled);
    }
}

MissionCardUI* MissionsRoomInfoWidget::GetMissionCard(int id) const {
    if (_cards.empty()) {
        return nullptr;
    }
    if (id == -1) {
        return _cards.front();
    }
    const auto found = std::ranges::find_if(_cards, [id](const MissionCardUI* card) { return card->MissionId() == id; });
    return found != _cards.end() ? *found : nullptr;
}

// The old cards go before the checks, so a missing template or missing data leaves an empty list
// and not pointers to destroyed cards.
void MissionsRoomInfoWidget::RedrawList() {
    for (MissionCardUI* card : _cards) {
        card->GetNode().Destroy();
    }
    _cards.clear();
    MissionCardUI* source = _template.Get();
    const auto data = Models::Get<GameData>();
    if (source == nullptr || data == nullptr) {
        return;
    }
    // Pointers are sorted instead of the missions, which leaves the stored order alone and lets
    // each card refer to the original element.
    std::vector<MissionStatus*> missions;
    for (MissionStatus& mission : data->Missions) {
        missions.push_back(&mission);
    }
    // Highest order first, and equal orders keep their stored sequence: missions A, B, C with
    // orders 1, 3, 3 are listed as B, C, A.
    std::ranges::stable_sort(missions, std::greater<>(), &MissionStatus::GetSortingOrder);
    Node* parent = source->GetNode().Parent();
    for (MissionStatus* mission : missions) {
        // A mission whose row is gone has nothing to draw.
        if (mission->State == MissionState::Completed || mission->State == MissionState::Locked ||
            mission->Config == nullptr) {
            continue;
        }
        Node& copy = Instantiate(source->GetNode(), parent, "Mission " + std::to_string(mission->Id));
        copy.SetActive(true);
        auto* card = copy.GetComponent<MissionCardUI>();
        card->Draw(*mission);
        card->SetCallbacks([this, card] { OnCardFlipped(*card); }, [this, card] { OnCardActionPressed(*card); });
        _cards.push_back(card);
    }
}

void MissionsRoomInfoWidget::OnMissionStateChanged(const MissionStatus& mission) {
    if (mission.State != MissionState::Completed) {
        return;
    }
    // Matching by address works because Draw was given this same element, and one match is enough
    // since each mission gets at most one card.
    const auto found =
        std::ranges::find_if(_cards, [&mission](const MissionCardUI* card) { return card->Mission() == &mission; });
    if (found != _cards.end()) {
        (*found)->GetNode().Destroy();
        _cards.erase(found);
    }
}

// Keeps at most one card turned: when one flips, the others that are not resting on their front
// are told to go back.
void MissionsRoomInfoWidget::OnCardFlipped(MissionCardUI& card) {
    for (MissionCardUI* other : _cards) {
        if (other != &card && other->CurrentState() != MissionCardUI::State::Front) {
            other->FlipBack();
        }
    }
    const auto meta = Models::Get<MetaModel>();
    if (meta != nullptr && meta->IsHardTutorial()) {
        AppEventsProvider::TriggerEvent(MetaEvents::MissionCardFlipped, {});
    }
}

void MissionsRoomInfoWidget::OnCardActionPressed(MissionCardUI& card) {
    const MissionStatus* mission = card.Mission();
    if (mission == nullptr) {
        return;
    }
    // Both upcoming states lead to a start attempt. Whether the team will do is decided by
    // RunMission, not here.
    switch (mission->State) {
        case MissionState::Upcoming:
        case MissionState::UpcomingReadyToStart:
            OnPressedStartMission(card);
            break;
        case MissionState::WaitingForComplete:
            OnPressedCompleteMission(card);
            break;
        default:
            break;
    }
}

namespace {

// Keeps the slot order; a card with no students gives an empty list.
MissionsComponentBase::Units UnitsOf(const MissionCardUI& card) {
    MissionsComponentBase::Units units;
    for (MetaUnitModel* unit : card.Units()) {
        units.push_back(unit->SharedUnit());
    }
    return units;
}

}  // namespace

// When the component is gone or refuses, the card and the window stay as they are, so the player
// can change the team and try again.
void MissionsRoomInfoWidget::OnPressedStartMission(MissionCardUI& card) {
    const auto component = _missionsComponent.lock();
    if (component == nullptr || !component->RunMission(card.MissionId(), UnitsOf(card))) {
        return;
    }
    Debug::Log("Mission started");
    card.FlipBack();
    CloseRoomWindow();
}

// The card is not touched after success, unlike on a start, because the change to Completed
// removes it in OnMissionStateChanged.
void MissionsRoomInfoWidget::OnPressedCompleteMission(MissionCardUI& card) {
    const auto component = _missionsComponent.lock();
    if (component == nullptr || !component->CompleteMission(card.MissionId(), UnitsOf(card))) {
        return;
    }
    Debug::Log("Mission completed");
    CloseRoomWindow();
}

void MissionsRoomInfoWidget::CloseRoomWindow() {
    if (RoomInfoUI* window = GameGUI::Get<RoomInfoUI>(SceneType::Meta)) {
        window->Close();
    }
}

}  // namespace vh
