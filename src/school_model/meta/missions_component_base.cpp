/*
 * Keeps the player's missions in step with the balance, the school level and the units at hand.
 * Start ties the component to the registered GameData, and Update then lets time run for the
 * missions that are under way or delayed. RunMission and CompleteMission check a request first,
 * then flag or free the units, and only then change the mission's state. After each of them the
 * upcoming missions are checked again, since the units at hand have changed.
 */
#include "school_model/meta/missions_component_base.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "base/logging/debug.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"

namespace vh {

namespace {
// The two states in which a mission still holds its units.
bool IsAway(MissionState state) { return state == MissionState::InProgress || state == MissionState::WaitingForComplete; }
}  // namespace

void MissionsComponentBase::Start() {
    // Bound to this component, so a restart does not subscribe twice and an ended component hears nothing.
    _stateChanged = MissionStatus::StateChangedEvent().Connect([this](MissionStatus& mission) {
        OnMissionsStatusChanged(mission);
    });
    _data = Models::Get<GameData>();
    // Points into the GameData registered at this moment, so Start has to run again once another
    // GameData takes its place.
    _missions = _data != nullptr ? &_data->Missions : nullptr;
    if (_data != nullptr) {
        _levelChanged = _data->SchoolLevelIncreasedEvent.Connect([this] { OnSchoolLevelChanged(); });
    }
    // The order matters: rows are added and dropped first, then locks are set on the final list,
    // and readiness is worked out last because a locked mission cannot be ready.
    CheckLoadedMissions();
    CheckMissionLocks();
    CheckIfUpcomingMissionsCanBeStarted();
}

void MissionsComponentBase::End() {
    _stateChanged.Disconnect();
    _levelChanged.Disconnect();
}

void MissionsComponentBase::Update(float deltaTime) {
    if (_missions == nullptr) {
        return;
    }
    // Listeners are called from inside this loop, so they must not add missions to the list or
    // erase them.
    for (MissionStatus& mission : *_missions) {
        if (mission.State == MissionState::InProgress || mission.State == MissionState::UpcomingDelayed) {
            mission.UpdateProgress(deltaTime);
        }
    }
}

// The pointer is good only until the list grows or loses an element.
MissionStatus* MissionsComponentBase::Find(int id) const {
    if (_missions == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_missions, id, &MissionStatus::Id);
    return found != _missions->end() ? &*found : nullptr;
}

// All checks come before the first unit is flagged, so a refused run leaves every unit where it
// was. The units must stand in the order of the requirements.
bool MissionsComponentBase::RunMission(int id, const Units& units) {
    MissionStatus* mission = Find(id);
    if (mission == nullptr || !mission->IsUpcoming()) {
        LogError(id, "mission is not upcoming");
        return false;
    }
    if (mission->Config == nullptr || !RequirementsAreCorrect(*mission->Config, units)) {
        return false;
    }
    std::vector<uint8_t> ids;
    for (std::size_t i = 0; i < units.size(); ++i) {
        SendUnitToMission(*units[i], static_cast<int>(i));
        ids.push_back(units[i]->Id);
    }
    mission->Run(ids);
    CheckIfUpcomingMissionsCanBeStarted();
    return true;
}

// Frees the units the caller passes, not those listed in the mission, so the caller has to pass
// the ones that were sent.
bool MissionsComponentBase::CompleteMission(int id, const Units& units) {
    MissionStatus* mission = Find(id);
    if (mission == nullptr || mission->State != MissionState::WaitingForComplete) {
        LogError(id, "mission is not waiting for complete in progress");
        return false;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        ReturnUnitFromMission(*units[i], static_cast<int>(i));
    }
    mission->Complete();
    CheckIfUpcomingMissionsCanBeStarted();
    return true;
}

void MissionsComponentBase::SendUnitToMission(MetaUnitModelBase& unit, int index) {
    (void)index;
    unit.SetFlag(UnitFlag::OnMission);
}

void MissionsComponentBase::ReturnUnitFromMission(MetaUnitModelBase& unit, int index) {
    (void)index;
    unit.ClearFlag(UnitFlag::OnMission);
}

void MissionsComponentBase::OnMissionsStatusChanged(MissionStatus& mission) {
    Debug::Log(fmt::format("{} state changed to {}", mission.ToString(), EnumName(mission.State)));
}

// Finds the units by their saved ids, frees them and empties the list. The mission's state is left
// to the caller.
void MissionsComponentBase::CancelMission(MissionStatus& mission) {
    const auto units = Models::Get<UnitsContainerModelBase>();
    for (std::size_t i = 0; i < mission.Units.size(); ++i) {
        // A unit that left the school meanwhile has nothing to come back to.
        if (const auto unit = units != nullptr ? units->GetUnit(mission.Units[i]) : nullptr) {
            ReturnUnitFromMission(*unit, static_cast<int>(i));
        }
    }
    mission.Units.clear();
}

void MissionsComponentBase::CheckIfUpcomingMissionsCanBeStarted(const Units& units) {
    if (_missions == nullptr) {
        return;
    }
    bool changed = false;
    for (MissionStatus& mission : *_missions) {
        const bool ready = CheckIfMissionCanBeStarted(mission, units);
        const MissionState target = ready ? MissionState::UpcomingReadyToStart : MissionState::Upcoming;
        if (mission.State != target) {
            // Missions that are neither Upcoming nor UpcomingReadyToStart keep their state,
            // because UpdateUpcomingState ignores them.
            mission.UpdateUpcomingState(ready);
            changed = true;
        }
    }
    if (changed) {
        AtLeastOneMissionStateWasChangedEvent();
    }
}

bool MissionsComponentBase::HasAnyMissionWaitingForComplete() const {
    return _missions != nullptr && std::ranges::any_of(*_missions, [](const MissionStatus& mission) {
               return mission.State == MissionState::WaitingForComplete;
           });
}

void MissionsComponentBase::CheckMissionLocks() {
    if (_missions == nullptr || _data == nullptr) {
        return;
    }
    for (MissionStatus& mission : *_missions) {
        // Read before CheckLock, which overwrites the state; afterwards nothing would show that
        // units are still out.
        const bool wasAway = IsAway(mission.State);
        mission.CheckLock(_data->SchoolLevel);
        if (wasAway && mission.State == MissionState::Locked) {
            CancelMission(mission);
        }
    }
}

void MissionsComponentBase::CheckLoadedMissions() {
    const GlobalBalance* global = GameBalance::Global();
    // Without a balance this must stop here: loaded missions then have no Config either, and the
    // loop below would drop them all.
    if (_missions == nullptr || global == nullptr) {
        return;
    }
    for (const MissionConfig& config : global->Missions) {
        if (Find(config.Id) == nullptr) {
            _missions->emplace_back(config);
        }
    }
    // Runs from the back, so erasing shifts only missions already visited. With three missions the
    // indexes are 2, 1 and 0.
    for (std::size_t i = _missions->size(); i-- > 0;) {
        MissionStatus& mission = (*_missions)[i];
        if (mission.Config != nullptr) {
            continue;
        }
        // The row is gone: whether away or waiting to be completed, its units come home first.
        Debug::LogError(fmt::format("Mission {} is no longer in the balance: it is dropped and its {} units come home",
                                    mission.Id, mission.Units.size()));
        if (IsAway(mission.State)) {
            CancelMission(mission);
        }
        _missions->erase(_missions->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Asks whether the units at hand could fill every place, in any order and with some left over. A
// mission that requires no units passes as soon as it is upcoming.
bool MissionsComponentBase::CheckIfMissionCanBeStarted(const MissionStatus& mission, const Units& units) const {
    if (!mission.IsUpcoming() || mission.Config == nullptr) {
        return false;
    }
    // Each unit may fill one place only: two places for the same role with a single fitting unit
    // leave the second empty, and the answer is false.
    std::vector<bool> taken(units.size(), false);
    for (int i = 0; i < mission.Config->RequiredUnitsCount; ++i) {
        const auto requirement = mission.Config->GetRequirement(i);
        bool found = false;
        for (std::size_t u = 0; u < units.size() && !found; ++u) {
            if (!taken[u] && RequirementIsCorrect(*units[u], requirement)) {
                taken[u] = true;
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// Stricter than CheckIfMissionCanBeStarted: the count must match exactly, and the unit at index i
// is held against requirement i, so the right units in the wrong order are refused.
bool MissionsComponentBase::RequirementsAreCorrect(const MissionConfig& config, const Units& units) const {
    if (static_cast<int>(units.size()) != config.RequiredUnitsCount) {
        LogError(config.Id, "wrong units count");
        return false;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!RequirementIsCorrect(*units[i], config.GetRequirement(static_cast<int>(i)))) {
            LogError(config.Id, "wrong unit's requirement");
            return false;
        }
    }
    return true;
}

// The level is a minimum, so a requirement of 5 accepts 5 and above. A role other than Common
// decides alone, and the required prototype is then not looked at. With Common and an empty
// prototype, the level is the only condition.
bool MissionsComponentBase::RequirementIsCorrect(const MetaUnitModelBase& unit,
                                                 const MissionConfig::Requirement& requirement) {
    if (unit.Level() < requirement.Level) {
        return false;
    }
    if (requirement.Role != BattleRole::Common) {
        return unit.Prototype() != nullptr && unit.Prototype()->Role() == requirement.Role;
    }
    return requirement.Prototype.empty() || unit.PrototypeName() == requirement.Prototype;
}

void MissionsComponentBase::LogError(int id, std::string_view reason) {
    Debug::LogError(fmt::format("Cannot run mission {}: {}", id, reason));
}

}  // namespace vh
