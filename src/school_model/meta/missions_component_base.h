#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "core/framework/model_base.h"
#include "school_model/meta/mission_status.h"

namespace vh {

class GameData;
class MetaUnitModelBase;

/// Drives every mission of the school: keeps the statuses in step with the balance's rows, locks them by school
/// level, advances their timers, and sends units away and back.
class MissionsComponentBase : public ComponentBase {
public:
    using Unit = std::shared_ptr<MetaUnitModelBase>;
    using Units = std::vector<Unit>;

    Signal<> AtLeastOneMissionStateWasChangedEvent;

    explicit MissionsComponentBase(ModelBase& model) : ComponentBase(model) {}

    void Start() override;
    void Update(float deltaTime) override;
    void End() override;
    virtual bool RunMission(int id, const Units& units);
    virtual bool CompleteMission(int id, const Units& units);
    virtual void SendUnitToMission(MetaUnitModelBase& unit, int index);
    // The client's component also shows the units it brings back.
    virtual void ReturnUnitFromMission(MetaUnitModelBase& unit, int index);
    virtual void OnMissionsStatusChanged(MissionStatus& mission);
    /// Brings the mission's units home, without rewards: a mission that can no longer run must not strand them.
    virtual void CancelMission(MissionStatus& mission);
    virtual void CheckIfUpcomingMissionsCanBeStarted() {}
    virtual void CheckIfUpcomingMissionsCanBeStarted(const Units& units);

    [[nodiscard]] bool HasAnyMissionWaitingForComplete() const;
    void CheckMissionLocks();
    void OnSchoolLevelChanged() { CheckMissionLocks(); }
    void CheckLoadedMissions();
    [[nodiscard]] bool CheckIfMissionCanBeStarted(const MissionStatus& mission, const Units& units) const;
    bool RequirementsAreCorrect(const MissionConfig& config, const Units& units) const;
    [[nodiscard]] static bool RequirementIsCorrect(const MetaUnitModelBase& unit,
                                                   const MissionConfig::Requirement& requirement);
    static void LogError(int id, std::string_view reason);

    [[nodiscard]] std::vector<MissionStatus>* Missions() const { return _missions; }

private:
    MissionStatus* Find(int id) const;

    std::shared_ptr<GameData> _data;
    std::vector<MissionStatus>* _missions = nullptr;
    ScopedConnection _stateChanged;
    ScopedConnection _levelChanged;
};

}  // namespace vh
