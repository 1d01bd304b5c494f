#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "school_model/meta/missions_component_base.h"

namespace vh {

class MetaModel;
class MetaUnitModel;
class NodeModel;
class RoomModel;

/// The school's missions, on the rules' missions component: the students sent away walk out past the entrance to
/// its spots off the screen and hide there, those coming back step out of the same spots and walk in through the
/// door, a completed mission pays its rewards, and upcoming missions are checked again whenever the students who
/// could go may have changed.
class MissionsComponent final : public MissionsComponentBase {
public:
    explicit MissionsComponent(MetaModel& model);

    void Start() override;
    void End() override;
    bool RunMission(int id, const Units& units) override;
    bool CompleteMission(int id, const Units& units) override;
    void SendUnitToMission(MetaUnitModelBase& unit, int index) override;
    void ReturnUnitFromMission(MetaUnitModelBase& unit, int index) override;
    void CheckIfUpcomingMissionsCanBeStarted() override;
    using MissionsComponentBase::CheckIfUpcomingMissionsCanBeStarted;

    /// The school's own students who are free to go, in school order.
    [[nodiscard]] Units GetReadyForMissionUnits() const;
    /// The entrance's spot off the screen for the student at this place of a mission team; none without one.
    [[nodiscard]] NodeModel* OutOfScreenNode(int index) const;

private:
    void OnUpcomingMissionDelayFinishedEvent(MissionStatus& mission);

    Ref<MetaModel> _meta;
    std::weak_ptr<RoomModel> _entrance;
    ScopedConnection _unitAdded;
    ScopedConnection _levelUp;
    ScopedConnection _delayFinished;
};

}  // namespace vh
