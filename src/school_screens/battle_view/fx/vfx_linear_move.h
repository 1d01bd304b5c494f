/*
 * Declares three battle effects that reach from a caster towards a target: one that moves, one
 * drawn as a line and one that is simply shown. Each is started through its own Play, which takes
 * the caster by reference and a callback with a bool, and keeps the units it needs as Refs for use
 * in later frames. Where a class has authored settings, they stand above its VH_FIELDS_DERIVED
 * list, and the state of the current run stands below it.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/curve.h"
#include "school_screens/battle_view/fx/vfx_base.h"

namespace vh {
// Named only inside Ref here, so a forward declaration is enough and includers do not pull in the
// line renderer's header.
class LineStrip;
}

namespace vh::battle_view {

/// Anything that travels from the attacker to its target (shots, charges), and two modes that stand still: a bolt
/// of lightning between the two, and a beam held on the enemies' side.
class VFXLinearMove final : public ComponentOf<VFXLinearMove, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXLinearMove";

    VFXLinearMove();
    VFXLinearMove(const VFXLinearMove& other) = default;

    // The caster is a reference and must exist, while the target is a pointer.
    void Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
              std::function<void(bool)> onEnd, const AbilityData* abilityData);
    void SetPause(bool pause) override;
    bool Dismiss() override;
    // Forwards to the base and nothing more, so this override itself leaves flight state such as
    // _playedTime and _launched as it is.
    void Reset() override { VFXBase::Reset(); }
    void LateUpdate(const FrameTime& time) override;

    [[nodiscard]] static glm::vec3 GetLaserSimulationRotation(bool isAi);
    /// Seconds flown over the object's flights since its last launch.
    [[nodiscard]] float PlayedTime() const { return _playedTime; }
    /// The height above the straight line at this moment of the flight.
    [[nodiscard]] float CurrentHeight();

private:
    void Launch(std::function<void(bool)> onEnd);
    void OnComplete();
    void TurnToward(glm::vec3 point);
    [[nodiscard]] glm::vec3 StartPoint() const;
    [[nodiscard]] glm::vec3 EndPoint() const;
    [[nodiscard]] glm::vec3 SimulatedPoint() const;

    /// The arc as a curve's text ("0 0; 0.5 1; 1 0"), read when first flown.
    std::string _heightCurve = "Linear";
    float _height = 0.0f;
    float _duration = 0.4f;
    Ref<Node> _flash;
    Ref<Node> _hit;
    bool _rotateToTarget = false;
    bool _inverseRotate = false;
    bool _updateRotation = false;
    float _playTweenRange = 0.0f;
    bool _simulateMove = false;
    float _simulateDuration = 0.0f;
    glm::vec3 _simulationOffset{0.0f};
    glm::vec3 _aiSpecialOffset{0.0f};
    std::vector<Ref<Node>> _additionals;
    bool _disableOnCompleted = true;
    std::vector<Ref<Node>> _setActiveOnPlay;
    std::vector<Ref<Node>> _disableOnPlay;
    bool _isCharge = false;
    float _chargeStartDelay = 0.0f;
    bool _isLightning = false;
    std::vector<Ref<Node>> _lightningStart;
    std::vector<Ref<Node>> _lightningEnd;
    // This list must stay in step with the settings above it. The members below are left out
    // because they belong to a single run.
    VH_FIELDS_DERIVED(VFXLinearMove, VFXBase, _heightCurve, _height, _duration, _flash, _hit, _rotateToTarget,
                      _inverseRotate, _updateRotation, _playTweenRange, _simulateMove, _simulateDuration,
                      _simulationOffset, _aiSpecialOffset, _additionals, _disableOnCompleted, _setActiveOnPlay,
                      _disableOnPlay, _isCharge, _chargeStartDelay, _isLightning, _lightningStart, _lightningEnd);

    // Empty until _heightCurve has been parsed, which keeps "not read yet" distinct from a curve
    // that is flat.
    std::optional<Curve> _curve;
    float _playedTime = 0.0f;
    Tween _tweener;
    glm::vec3 _position{0.0f};
    glm::vec3 _to{0.0f};
    // Shared handles: the defaulted copy constructor copies the pointers, so a copy made while
    // these are set refers to the same Timer objects as its source.
    std::shared_ptr<Timer> _startPlayTimer;
    std::shared_ptr<Timer> _chargeTimer;
    Ref<BattleUnitView> _unitView;
    Ref<BattleUnitView> _targetUnitView;
    std::map<int, glm::vec3> _endOffsetByPosition;
    bool _launched = false;
};

/// A beam from a bone (the eye) to the target, drawn out along its length.
class VFXBullyStrongLaser final : public ComponentOf<VFXBullyStrongLaser, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXBullyStrongLaser";

    VFXBullyStrongLaser() = default;
    VFXBullyStrongLaser(const VFXBullyStrongLaser& other) = default;

    // The far end is passed as a point, not as a unit, and the class keeps no Ref to a target, so
    // it has no unit to read a newer end position from.
    void Play(BattleUnitView& view, Bone bone, glm::vec3 endPosition, float time, std::function<void(bool)> onEnd,
              bool ultimate);
    void SetPause(bool pause) override;
    bool Dismiss() override;
    void Reset() override;
    void LateUpdate(const FrameTime& time) override;

private:
    void DrawLine();
    void PlaceEnds();

    Ref<Node> _hitEffect;
    Ref<Node> _flashEffect;
    Ref<LineStrip> _laser;
    Ref<LineStrip> _laserCenter;
    bool _useCenter = false;
    float _drawLineDuration = 0.3f;
    VH_FIELDS_DERIVED(VFXBullyStrongLaser, VFXBase, _hitEffect, _flashEffect, _laser, _laserCenter, _useCenter,
                      _drawLineDuration);

    glm::vec3 _currentOffset{0.0f};
    Bone _bone = Bone::None;
    glm::vec3 _endPosition{0.0f};
    Ref<BattleUnitView> _view;
    std::function<void(bool)> _onEnd;
    glm::vec3 _position{0.0f};
    // Two separate handles, so killing or replacing one tween leaves the other running.
    Tween _tweener;
    Tween _tweenerOffset;
    bool _ultimate = false;
    bool _canceled = false;
};

/// A delayed beam that is only switched on.
class VFXLaser final : public ComponentOf<VFXLaser, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXLaser";

    void Play(BattleUnitView& view, Bone bone, glm::vec3 endPosition, float time, std::function<void(bool)> onEnd,
              bool ultimate);
    bool Dismiss() override;

private:
    // Nothing here is authored, and SetPause, Reset and LateUpdate are not overridden, so those
    // calls get the inherited behaviour.
    bool _ultimate = false;
    Ref<BattleUnitView> _view;
    Bone _bone = Bone::None;
    std::function<void(bool)> _onEnd;
    bool _canceled = false;
};

}  // namespace vh::battle_view
