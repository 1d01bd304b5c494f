#pragma once

#include <memory>

#include "base/signal.h"
#include "school_client/rooms/custom_room_logic.h"

namespace vh {

class MissionStatus;
class MissionsComponent;

/// The missions room: a ready mark over it while a mission waits to be completed, and a tap on it in that state
/// opens its information window, where the results are taken.
class MissionsRoomLogic final : public CustomRoomLogic {
public:
    explicit MissionsRoomLogic(RoomModel& room) : CustomRoomLogic(room) {}

    void Start() override;
    void End() override;
    void OnViewInitialized() override;
    void OnRoomSelected() override;

    void OnMetaComponentsInitialized();
    void OnMissionStateChanged(const MissionStatus& mission);
    void UpdateRoomReadyMark();

private:
    std::weak_ptr<MissionsComponent> _missionsComponent;
    ScopedConnection _componentsInitialized;
    ScopedConnection _stateChanged;
};

}  // namespace vh
