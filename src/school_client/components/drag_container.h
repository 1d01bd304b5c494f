#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "core/enums/room_enums.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class MetaUnitModel;
class MetaUnitView;

/// The holder that carries a copy of a unit under the finger and lets it swing like a pendulum when the finger
/// jerks sideways. The swing steps once per frame: the time between frames does not change it.
class DragContainer final : public ComponentOf<DragContainer, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "DragContainer";

    float _yOffset = -0.6f;
    float _zOffset = -1.0f;
    float _k = 40.0f;
    float _maxAngle = 45.0f;
    float _friction = 0.6f;
    float _minAngle = 1.0f;
    float _acceleration = 1.6f;
    float _minSpeed = 2.0f;
    float _maxSpeed = 4.0f;
    int _changeAngleNum = 3;
    bool _dontScale = false;

    /// Remembers the scale the container was authored with.
    DragContainer& Init();
    /// Ends the swing at once and drops the carried copy.
    void Stop();
    /// Carries a fresh copy of the unit's figure, facing `direction` (the unit's own without one), outlined.
    DragContainer& InitUnit(const MetaUnitModel& unit, std::optional<Direction> direction = std::nullopt);
    /// Pops the container in from nothing to its authored scale, after the settings' pick-up delay.
    DragContainer& PlayScale(float duration);
    /// Puts the container at a point of its parent's plane, keeping its depth, and shows it.
    DragContainer& StarAt(glm::vec2 position);
    /// One frame of the swing, from how far the container moved since the last one.
    void UpdateHanging(float deltaTime);

    [[nodiscard]] glm::vec3 Offset() const { return {0.0f, _yOffset, _zOffset}; }
    [[nodiscard]] float Angle() const { return _angle; }
    [[nodiscard]] float TargetAngle() const { return _targetAngle; }
    [[nodiscard]] glm::vec3 StartScale() const { return _startScale; }
    [[nodiscard]] MetaUnitView* UnitView() const { return _unitView.Get(); }

private:
    glm::vec3 _prevPos{0.0f};
    glm::vec3 _startScale{1.0f};
    float _speed = 0.0f;
    float _angle = 0.0f;
    float _targetAngle = 0.0f;
    int _changeNum = 0;
    VH_FIELDS(DragContainer, _yOffset, _zOffset, _k, _maxAngle, _friction, _minAngle, _acceleration, _minSpeed,
              _maxSpeed, _changeAngleNum, _dontScale);

    Ref<MetaUnitView> _unitView;
    Tween _scale;
};

}  // namespace vh
