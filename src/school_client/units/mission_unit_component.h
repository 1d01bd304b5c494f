#pragma once

#include "base/ref.h"
#include "base/signal.h"
#include "school_client/units/unit_component_base.h"

namespace vh {

class UnitMovementComponent;

/// Hides a student who has walked off the screen on a mission, once the walk ends at the entrance's off-screen
/// point; such a student has no view to make until the mission brings it back.
class MissionUnitComponent final : public UnitComponentBase {
public:
    explicit MissionUnitComponent(MetaUnitModel& unit) : UnitComponentBase(unit) {}

    void Start() override;
    void End() override;
    /// Not while the student is away on a mission.
    [[nodiscard]] bool ViewCanBeInitialized() const override;

private:
    void OnMovementFinished();

    UnitMovementComponent* _movement = nullptr;
    ScopedConnection _finished;
};

}  // namespace vh
