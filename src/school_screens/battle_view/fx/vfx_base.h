#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "balance/battle/ability_data.h"
#include "base/reflection.h"
#include "battle/battle_types.h"
#include "characters/visual/skins_additional_data.h"
#include "core/enums/room_enums.h"
#include "core/framework/timer.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {
class ParticleEmitter;
}

namespace vh::battle_view {

using battle::UnitAnimationAttackType;
using battle::VFXPosition;

class BattleUnitView;

using characters::Bone;

/// When a melee effect shows its hit on the target.
enum class PlayOn : int32_t { None = 0, Start = 1, Completed = 2 };
VH_ENUM(PlayOn, None, Start, Completed);

/// The shared vocabulary of every attack, ultimate and status effect of a fight: bone positions on the figures,
/// the places an effect aims at, mirroring for the enemy side, short-lived sub-effects, a delayed camera shake, a
/// grow animation, and the pause, dismissal and reset that a unit's view asks of its live effects.
class VFXBase : public ComponentKind<VFXBase, BaseBehaviour> {
public:
    static constexpr float VFX_DESTROY_DELAY = 3.0f;

    VFXBase() = default;
    VFXBase(const VFXBase& other) = default;

    /// Stores the pause and holds the effect's own timer with it.
    virtual void SetPause(bool pause);
    /// Starts the delayed shake when the ability asks for one; answers the delay, or 0 without a shake.
    virtual float CameraShake();
    /// Whether the effect agreed to go away early; the base refuses.
    virtual bool Dismiss() { return false; }
    /// Hides the effect's object.
    virtual void Reset();
    virtual void OnAnimatorEnd() {}
    virtual void OnAnimatorStart() {}

    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    void IncreaseStartDelay(float value) { _animationStartDelay += value; }
    [[nodiscard]] float StartDelay() const { return _animationStartDelay; }

    /// A bone's world position on the unit's figure; `None` is the unit's own place.
    [[nodiscard]] static glm::vec3 GetBonePosition(const BattleUnitView& view, Bone bone);
    /// `Left` for a unit of the computer's side, else `Right`.
    [[nodiscard]] static Direction GetDirection(const BattleUnitView& view);
    /// Turns a transform to face left; any other direction leaves it alone.
    static void SetDirection(Node& transform, Direction direction);
    /// The points an effect of that kind is placed at.
    [[nodiscard]] std::vector<glm::vec3> GetPosition(VFXPosition position, const BattleUnitView& view,
                                                     const BattleUnitView* target);
    /// A copy of a sub-effect placed in the world for three seconds; null for no source.
    Node* InstantiateFX(const Node* source, glm::vec3 position, Direction direction, bool active);
    [[nodiscard]] static glm::vec3 CalcOffset(Direction direction, glm::vec3 offset);
    /// Grows the effect from one edge; `onEnd` at once when it does not grow.
    void Upscale(std::function<void()> onEnd);

    /// Every particle emitter of the effect's object, its own and its children's, switched on.
    void EnableRenderers();
    /// Plays the first emitter found on a node or below it.
    static void PlayParticles(Node& node);
    /// The first emitter's duration on a node or below it; 0 without one.
    [[nodiscard]] static float ParticlesDuration(const Node& node);

protected:
    /// The battle's root for loose effect copies.
    [[nodiscard]] Node* ViewRoot();
    /// The x-mirrored offset for the unit's side.
    [[nodiscard]] static glm::vec3 Mirrored(const BattleUnitView& view, glm::vec3 offset);
    /// Turns the effect for its unit's side when it mirrors.
    void MirrorFor(const BattleUnitView& view);

    float _animationStartDelay = 0.0f;
    float _animationDuration = 0.0f;
    glm::vec3 _startOffset{0.0f};
    glm::vec3 _endOffset{0.0f};
    Bone _sourceBone = Bone::None;
    Bone _targetBone = Bone::None;
    glm::vec3 _startFlashOffset{0.0f};
    glm::vec3 _endHitOffset{0.0f};
    float _cameraShakeDelay = -1.0f;
    float _cameraShakeDuration = -1.0f;
    float _cameraShakeStrenght = 1.0f;
    bool _setDirection = false;
    glm::vec2 _upscale{1.0f, 1.0f};
    Direction _upscaleDirection = Direction::Right;
    float _upscaleDuration = 0.3f;
    Ref<Node> _upscaleObject;
    VH_FIELDS(VFXBase, _animationStartDelay, _animationDuration, _startOffset, _endOffset, _sourceBone, _targetBone,
              _startFlashOffset, _endHitOffset, _cameraShakeDelay, _cameraShakeDuration, _cameraShakeStrenght,
              _setDirection, _upscale, _upscaleDirection, _upscaleDuration, _upscaleObject);

    const AbilityData* _abilityData = nullptr;
    std::shared_ptr<Timer> timer;

private:
    bool _isPaused = false;
    Tween _upscaleTween;
};

/// A status effect hung under a unit: the fire shield, the acid splash, the stun.
class VFXPerUnit final : public ComponentOf<VFXPerUnit, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXPerUnit";
};

/// Lightning is a mode of the travelling effect; this kind is kept for effects that name it.
class VFXLightning final : public ComponentOf<VFXLightning, VFXBase> {
public:
    static constexpr std::string_view kTypeName = "VFXLightning";
};

/// Puts its renderer on a sorting layer when it first shows.
class SetSortingLayer final : public ComponentOf<SetSortingLayer> {
public:
    static constexpr std::string_view kTypeName = "SetSortingLayer";
    void Start() override { Set(); }
    void Set();

private:
    std::string _sortingLayerName;
    int _orderInLayer = 0;
    Ref<ParticleEmitter> _renderer;
    VH_FIELDS(SetSortingLayer, _sortingLayerName, _orderInLayer, _renderer);
};

/// The end event of an effect's animator, passed on to its effect.
class VFXAnimatorCallback final : public ComponentOf<VFXAnimatorCallback, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "VFXAnimatorCallback";
    void OnEnd();

private:
    Ref<VFXBase> _vfx;
    VH_FIELDS(VFXAnimatorCallback, _vfx);
    VH_METHODS(VFXAnimatorCallback, OnEnd);
};

}  // namespace vh::battle_view
