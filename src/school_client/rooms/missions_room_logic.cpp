/*
 * Keeps the ready mark over a missions room in step with the missions component, and opens the
 * room's window on selection while a mission waits. Start finds the component or waits for the
 * event that announces it. After that, mission state changes and the making of the view both lead
 * to UpdateRoomReadyMark, which reads the component afresh. The component is held weakly, so each
 * use locks it first and does nothing when it is gone.
 */
#include "school_client/rooms/missions_room_logic.h"

#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/missions_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/rooms/room_overlay.h"
#include "school_model/meta/mission_status.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {

std::unique_ptr<CustomRoomLogic> CustomRoomLogic::GetCustomRoomLogic(RoomModel& room) {
    if (room.Type() == RoomType::Missions) {
        return std::make_unique<MissionsRoomLogic>(room);
    }
    return nullptr;
}

void MissionsRoomLogic::Start() {
    const auto meta = Models::Get<MetaModel>();
    const auto component = meta != nullptr ? meta->Get<MissionsComponent>() : nullptr;
    if (component != nullptr) {
        _missionsComponent = component;
    } else if (meta != nullptr) {
        // A loaded school starts its rooms before the school's components exist.
        _componentsInitialized = meta->ComponentsInitializedEvent.Connect([this] { OnMetaComponentsInitialized(); });
    }
    _stateChanged =
        MissionStatus::StateChangedEvent().Connect([this](MissionStatus& mission) { OnMissionStateChanged(mission); });
}

void MissionsRoomLogic::End() {
    _stateChanged.Disconnect();
    _componentsInitialized.Disconnect();
}

void MissionsRoomLogic::OnMetaComponentsInitialized() {
    // The wait is one-shot: once the components exist, the event has nothing more to tell this
    // room.
    _componentsInitialized.Disconnect();
    if (const auto meta = Models::Get<MetaModel>()) {
        _missionsComponent = meta->Get<MissionsComponent>();
    }
    UpdateRoomReadyMark();
}

void MissionsRoomLogic::OnMissionStateChanged(const MissionStatus& mission) {
    // The mission only triggers the update; the mark is computed from the whole component. If two
    // missions wait and one turns Completed, the mark stays on for the other.
    switch (mission.State) {
        case MissionState::WaitingForComplete:
        case MissionState::Completed:
        case MissionState::UpcomingDelayed:
            UpdateRoomReadyMark();
            break;
        default:
            break;
    }
}

void MissionsRoomLogic::OnViewInitialized() { UpdateRoomReadyMark(); }

void MissionsRoomLogic::UpdateRoomReadyMark() {
    const auto component = _missionsComponent.lock();
    RoomOverlay* overlay = Room.Gui();
    // View and component can arrive in either order. The first to come finds the other missing and
    // returns here, and the later one calls again.
    if (component == nullptr || overlay == nullptr) {
        return;
    }
    overlay->ChangeReadyMarkState(component->HasAnyMissionWaitingForComplete());
}

void MissionsRoomLogic::OnRoomSelected() {
    const auto component = _missionsComponent.lock();
    if (component == nullptr || !component->HasAnyMissionWaitingForComplete()) {
        return;
    }
    if (RoomInfoUI* info = GameGUI::Get<RoomInfoUI>(SceneType::Meta)) {
        info->Open(Room);
    }
}

}  // namespace vh
