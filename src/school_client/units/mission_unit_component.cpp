/*
 * Ties a unit's mission state to the end of its walks: `Start` subscribes to the movement
 * component, and each finished walk is checked for the mission flag and an off-screen node before
 * the unit is hidden.
 */
#include "school_client/units/mission_unit_component.h"

#include "school_client/rooms/node_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/unit_movement_component.h"

namespace vh {

void MissionUnitComponent::Start() {
    MetaUnitModel* unit = TypedModel().Get();
    // Movement must exist by now; without it nothing is connected.
    _movement = unit != nullptr ? unit->Movement() : nullptr;
    if (_movement != nullptr) {
        _finished = _movement->Finished.Connect([this] { OnMovementFinished(); });
    }
}

void MissionUnitComponent::End() {
    // The handler captures `this`, so it must not outlive the component.
    _finished.Disconnect();
    _movement = nullptr;
}

bool MissionUnitComponent::ViewCanBeInitialized() const {
    const MetaUnitModel* unit = TypedModel().Get();
    return unit == nullptr || !unit->HasFlag(UnitFlag::OnMission);
}

void MissionUnitComponent::OnMovementFinished() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr || !unit->HasFlag(UnitFlag::OnMission)) {
        return;
    }
    if (const NodeModel* node = unit->CurrentNode(); node != nullptr && node->Type() == RoomObjectType::OutOfScreen) {
        unit->SetFlag(UnitFlag::Hidden);
    }
}

}  // namespace vh
