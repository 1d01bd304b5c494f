/*
 * Carries the mission rules of MissionsComponentBase out in the school: units walk out through the
 * entrance and back, and rewards are handed over. Each override calls the base class first, apart
 * from Start and End, and adds its own part afterwards. Upcoming missions are checked again when a
 * unit joins, a unit levels up or a mission's delay runs out, each time against the units that are
 * ready at that moment.
 */
#include "school_client/components/missions_component.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "base/logging/debug.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"

namespace vh {

MissionsComponent::MissionsComponent(MetaModel& model) : MissionsComponentBase(model), _meta(&model) {}

void MissionsComponent::Start() {
    if (MetaModel* meta = _meta.Get()) {
        // Held weakly, so this component does not keep the room alive; users lock it and cope with
        // null.
        _entrance = std::dynamic_pointer_cast<RoomModel>(meta->Building().Entrance());
        _unitAdded = meta->UnitAddedToSchool.Connect([this](MetaUnitModel&) { CheckIfUpcomingMissionsCanBeStarted(); });
    }
    _levelUp = MetaUnitModelBase::LevelUpEvent().Connect([this](MetaUnitModelBase&) {
        CheckIfUpcomingMissionsCanBeStarted();
    });
    _delayFinished = MissionStatus::UpcomingDelayFinishedEvent().Connect([this](MissionStatus& mission) {
        OnUpcomingMissionDelayFinishedEvent(mission);
    });
    // Comes after the connections, so events raised during the base start already reach the
    // handlers.
    MissionsComponentBase::Start();
}

void MissionsComponent::End() {
    // Cut before the base class ends, so no handler here runs during its shutdown.
    _unitAdded.Disconnect();
    _levelUp.Disconnect();
    _delayFinished.Disconnect();
    MissionsComponentBase::End();
}

bool MissionsComponent::RunMission(int id, const Units& units) {
    if (!MissionsComponentBase::RunMission(id, units)) {
        return false;
    }
    // Raised only for a mission the base class accepted.
    AppEventsProvider::TriggerEvent(MetaEvents::MissionStarted, {});
    return true;
}

bool MissionsComponent::CompleteMission(int id, const Units& units) {
    if (!MissionsComponentBase::CompleteMission(id, units)) {
        return false;
    }
    MetaModel* meta = _meta.Get();
    const GlobalBalance* global = GameBalance::Global();
    if (meta == nullptr || global == nullptr) {
        // The mission is already completed in the base class, so the answer stays true even when
        // no rewards can be looked up. The same holds for an id without a row in the balance.
        return true;
    }
    const auto row = std::ranges::find(global->Missions, id, &MissionConfig::Id);
    if (row != global->Missions.end()) {
        meta->ReceiveRewards(row->Rewards, false);
    }
    return true;
}

// Null when the entrance is gone or has no such spot; both callers handle that.
NodeModel* MissionsComponent::OutOfScreenNode(int index) const {
    const auto entrance = _entrance.lock();
    return entrance != nullptr ? entrance->InnerNodes->Find(RoomObjectType::OutOfScreen, index) : nullptr;
}

void MissionsComponent::SendUnitToMission(MetaUnitModelBase& unit, int index) {
    MissionsComponentBase::SendUnitToMission(unit, index);
    auto* client = dynamic_cast<MetaUnitModel*>(&unit);
    // A unit of another kind gets only the base class's handling and no walk.
    if (client == nullptr) {
        return;
    }
    client->SetFlag(UnitFlag::RunningToDest);
    if (NodeModel* node = OutOfScreenNode(index)) {
        client->GoToNode(*node);
    } else {
        // Without its spot the student still leaves, out of sight at once rather than standing in the school.
        Debug::LogError(fmt::format("The entrance has no spot off the screen number {}", index));
        client->SetFlag(UnitFlag::Hidden);
    }
}

void MissionsComponent::ReturnUnitFromMission(MetaUnitModelBase& unit, int index) {
    MissionsComponentBase::ReturnUnitFromMission(unit, index);
    // Done before the early return, so a returning unit becomes visible even when it cannot be
    // walked in.
    unit.ClearFlag(UnitFlag::Hidden);
    auto* client = dynamic_cast<MetaUnitModel*>(&unit);
    const auto entrance = _entrance.lock();
    if (client == nullptr || entrance == nullptr) {
        return;
    }
    client->SetFlag(UnitFlag::RunningToDest);
    // Any movement left from before is stopped first, so it cannot go on from the new place.
    client->InterruptMovement();
    // Coming back mirrors leaving: the unit is put on the off-screen spot with the same index and
    // walks to the entrance's right-hand door. Without that spot it walks from where it stands.
    if (NodeModel* node = OutOfScreenNode(index)) {
        client->PlaceAtNode(node, true);
    }
    client->GoToRoom(*entrance, entrance->InnerNodes->Find(RoomObjectType::Door, Direction::Right), {});
}

MissionsComponentBase::Units MissionsComponent::GetReadyForMissionUnits() const {
    Units ready;
    const MetaModel* meta = _meta.Get();
    if (meta == nullptr) {
        return ready;
    }
    for (const auto& unit : meta->Units().All()) {
        // Busy units are left out, so a unit that is occupied elsewhere cannot make a mission look
        // startable.
        if (unit != nullptr && unit->IsTolvanceHero() && !unit->IsBusy()) {
            ready.push_back(unit);
        }
    }
    return ready;
}

void MissionsComponent::CheckIfUpcomingMissionsCanBeStarted() {
    CheckIfUpcomingMissionsCanBeStarted(GetReadyForMissionUnits());
}

void MissionsComponent::OnUpcomingMissionDelayFinishedEvent(MissionStatus& mission) {
    // Only the mission whose delay ended is tested. If the ready units do not suffice, its state
    // is left alone, and the next arrival or level-up brings another check.
    if (CheckIfMissionCanBeStarted(mission, GetReadyForMissionUnits())) {
        mission.UpdateUpcomingState(true);
    }
}

}  // namespace vh
