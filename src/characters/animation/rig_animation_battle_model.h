#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "base/signal.h"
#include "battle/battle_types.h"
#include "characters/animation/rig_animation_model.h"
#include "core/enums/unit_enums.h"

namespace vh {
class MonsterPrototype;
}

namespace vh::characters {

using battle::UnitAnimationAttackType;

class UnitVisualizationComponent;

/// What the battle figure reads of its fighter: who it is, whether the computer leads it, and whether it fights
/// unseen.
struct BattleFigureUnit {
    UnitType Type = UnitType::None;
    UnitClass Class = UnitClass::Kid;
    UnitGender Gender = UnitGender::None;
    bool IsAi = false;
    bool IsMelee = false;
    /// The monster row behind a computer's fighter; none for a student.
    const MonsterPrototype* Monster = nullptr;
    std::function<bool()> Invisible;
};

/// Animates one fighter: picks the clip for its type, class, weapon and visibility, stretches a shot to the time
/// the fight asks for, returns the figure to its fighting idle when a reaction or an attack ends, and reports the
/// ends of attacks and of ability casts.
class RigAnimationBattleModel final : public RigAnimationModel {
public:
    static constexpr float BASE_TIME_SCALE = 1.0f;

    RigAnimationBattleModel(std::shared_ptr<const AnimationInfoObject> info, BattleFigureUnit unit);

    /// An attack clip ended, with the clip played last.
    Signal<AnimationType> ShootEnd;
    /// The victory clip of an ability cast ended.
    Signal<> AbilityCastAnimationEnd;

    /// The dressing of the figure, whose weapon decides the thrown attack's clip.
    void SetVisual(std::shared_ptr<UnitVisualizationComponent> visual) { _visual = std::move(visual); }

    void Attack(UnitAnimationAttackType type, std::function<void()> onEnd = {});
    /// A thrown or shot attack stretched to last `time` seconds (a melee unit's plays as it is).
    void Attack(float time, std::function<void()> onEnd = {});
    [[nodiscard]] AnimationType GetAttackAnimationType(UnitType unitType, UnitAnimationAttackType type,
                                                       UnitClass unitClass) {
        return GetAnimationType(unitType, type, unitClass);
    }
    [[nodiscard]] AnimationType GetAnimationType(UnitType unitType, UnitAnimationAttackType type, UnitClass unitClass);
    /// The weapon's clip, or the throw.
    [[nodiscard]] AnimationType GetKidAttackAnimationType();
    [[nodiscard]] float GetAnimationDuration(AnimationType type) const;
    /// Whether the fighter's attacks are thrown (a student, or a fighter without its own attack clips).
    [[nodiscard]] bool ThrowsAttacks() const;

    void PlayDefault();
    void PlayStun() { PlayDefault(); }
    void Run();
    void TakeDamage();
    void Avoid();
    void Knockdown();
    void Revive();
    void Die();
    void Lose();
    void Win();
    float PlayAbilityCast();
    void SetPause(bool pause);
    void SetTimeScale(float scale) override;
    void Colorize(glm::vec4 color, int framesDuration);
    void SetColor(glm::vec4 color);
    void InitBones();

    void Play(AnimationType type, std::function<void()> onComplete = {}) override;
    void OnAnimationCompleted(const FigureTrack& entry) override;
    /// The figure stands idle for the default length in place of a clip it lacks, and the clip then ends as it
    /// would have, so the fighter's turns go on.
    void OnClipMissing(int32_t nameHash) override;

    [[nodiscard]] AnimationType CurrentAnimation() const { return _currentAnimation; }
    [[nodiscard]] AnimationType IdleAnimType();
    [[nodiscard]] bool IsPause() const { return _isPause; }
    [[nodiscard]] float LastTimeScale() const { return _lastTimeScale; }
    [[nodiscard]] bool IsPlayerUnitVisual();

    /// The bones the effects attach to, by name; empty where the figure has none.
    std::string Eye1;
    std::string Head;
    std::string Body;
    std::string Arm;
    std::string Hand;
    std::string Item;
    std::string Drone;

private:
    void PlayCurrent(std::function<void()> onEnd = {});
    void SetDefaultAnimation();
    void RaiseShootEnd();
    void TryFixAttack();
    void TryFixDeadAnimation();
    [[nodiscard]] bool IsInvisible() const { return _unit.Invisible && _unit.Invisible(); }
    [[nodiscard]] static bool IsUltimate(AnimationType type);
    [[nodiscard]] double Now() const;

    BattleFigureUnit _unit;
    std::shared_ptr<UnitVisualizationComponent> _visual;
    float _shootAnimationDuration = 0.0f;
    AnimationType _currentAnimation = AnimationType::Idle;
    AnimationType _lastAnimation = AnimationType::None;
    AnimationType _previousAnimation = AnimationType::None;
    std::optional<bool> _isPlayerUnitVisual;
    double _ultT = 0.0;
    float _ultTolerance = 0.3f;
    bool _isPause = false;
    float _lastTimeScale = 1.0f;
    uint32_t _plays = 0;  // counts plays, so a stand-in's end can tell that another play has come since
    std::optional<glm::vec4> _baseColor;
    std::vector<std::string> _bones;
};

}  // namespace vh::characters
