#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"
#include "school_screens/battle_view/fx/vfx_base.h"

namespace vh {
class Animator;
class ShieldRipple;
}  // namespace vh

namespace vh::battle_view {

/// The ultimate of a class, placed or moved by its target kind, which also tells the fight whom the ultimate
/// reaches. It doubles as a unit's shield: copied under the unit, started as a shield and rippled on each hit.
class VFXUltimate final : public ComponentOf<VFXUltimate, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXUltimate";

    VFXUltimate() = default;
    VFXUltimate(const VFXUltimate& other) = default;

    void Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
              std::function<void(bool)> onEnd, const AbilityData* abilityData);
    void StartShield(BattleUnitView& unitView);
    void HitShield();
    void SetByTickDuration(float value) { _byTickDuration = value; }
    [[nodiscard]] VFXPosition Target() const { return _vfxPosition; }
    void OnAnimatorEnd() override;

    /// The effect's length: its own when set, else its particles'.
    [[nodiscard]] float Length() const;

private:
    void StartPlay();
    void PlaceCopy(glm::vec3 at, float length);
    void End();

    VFXPosition _vfxPosition = VFXPosition::None;
    Ref<Node> _vfxObject;
    Ref<ParticleEmitter> _particleSystem;
    Ref<Node> _hit;
    Ref<Node> _flash;
    glm::vec3 _hitOffset{0.0f};
    int _flashCount = 0;
    float _delayBetweenFlash = 0.1f;
    float _flashStartDelay = 0.1f;
    float _destroyDelay = 0.0f;
    float _duration = 0.0f;
    Ease _ease = Ease::OutQuad;
    bool _rotateTarget = false;
    Ref<ShieldRipple> _shield;
    glm::vec3 _hitPosition{0.0f};
    float _hitScale = 0.0f;
    Ref<Animator> _animator;
    VH_FIELDS_DERIVED(VFXUltimate, VFXBase, _vfxPosition, _vfxObject, _particleSystem, _hit, _flash, _hitOffset,
                      _flashCount, _delayBetweenFlash, _flashStartDelay, _destroyDelay, _duration, _ease,
                      _rotateTarget, _shield, _hitPosition, _hitScale, _animator);

    Ref<BattleUnitView> _unitView;
    Ref<BattleUnitView> _targetUnitView;
    float _byTickDuration = 0.0f;
    std::function<void(bool)> _onEnd;
    Tween _tweener;
    glm::vec3 _position{0.0f};
};

/// A melee blow: a flash at the attacker's hand and a hit on the target's head.
class VFXMeleeAttack final : public ComponentOf<VFXMeleeAttack, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXMeleeAttack";

    VFXMeleeAttack() = default;
    VFXMeleeAttack(const VFXMeleeAttack& other) = default;

    void Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
              std::function<void(bool)> onEnd);
    void SetPause(bool pause) override { VFXBase::SetPause(pause); }
    bool Dismiss() override;
    /// When the hit shows on the target: with the flash, at the blow's end, or never.
    void SetPlayHit(PlayOn value) { _playHit = value; }

private:
    void PlayStart(float animationDuration, std::function<void(bool)> onEnd);
    void ShowHit();

    Ref<Node> _flash;
    Ref<Node> _hit;
    PlayOn _playHit = PlayOn::Completed;
    std::vector<Ref<Node>> _additionals;
    VH_FIELDS_DERIVED(VFXMeleeAttack, VFXBase, _flash, _hit, _playHit, _additionals);

    Ref<BattleUnitView> _unitView;
    Ref<BattleUnitView> _targetUnitView;
    std::shared_ptr<Timer> _startPlayTimer;
    std::shared_ptr<Timer> _endPlayTimer;
    bool _deleted = false;
};

/// A sub-effect that follows the attacker's bone for a while.
class VFXAdditional : public ComponentOf<VFXAdditional, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXAdditional";

    VFXAdditional() = default;
    VFXAdditional(const VFXAdditional& other) = default;

    void Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, std::function<void(bool)> onEnd);
    virtual void Play() {}
    void LateUpdate(const FrameTime& time) override;

protected:
    Ref<BattleUnitView> _unitView;

private:
    bool _following = false;
};

/// An attacker-following sub-effect shown at an offset after a delay.
class VFXPlayDelayed final : public ComponentOf<VFXPlayDelayed, VFXAdditional> {
public:
    static constexpr std::string_view kTypeName = "VFXPlayDelayed";

    VFXPlayDelayed() = default;
    VFXPlayDelayed(const VFXPlayDelayed& other) = default;

    using VFXAdditional::Play;
    void Play() override;

private:
    float _delay = 0.0f;
    glm::vec3 _offset{0.0f};
    VH_FIELDS_DERIVED(VFXPlayDelayed, VFXBase, _delay, _offset);
};

}  // namespace vh::battle_view
