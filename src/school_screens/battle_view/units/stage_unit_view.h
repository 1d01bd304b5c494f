#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "battle/battle_views.h"
#include "characters/animation/animation_type.h"

namespace vh {
class Node;
}

namespace vh::characters {
class RigAnimationBattleModel;
}

namespace vh::battle_view {

using battle::UnitAnimationAttackType;
using battle::VFXPosition;

class BattleAreaView;
class BattleUnitView;
class BattleUnitVisualizationComponent;

/// A fighter as the fight sees it, drawn: its scene view and its figure's animation. It owns the view's object
/// and takes it away with the fighter.
class StageUnitView final : public battle::IBattleUnitView, public Owned {
public:
    StageUnitView(battle::BattleUnitModel& unit, Node& parent);
    ~StageUnitView() override;

    [[nodiscard]] BattleUnitView* View() const { return _view.Get(); }
    [[nodiscard]] characters::RigAnimationBattleModel* Animation() const { return _animation.get(); }

    void SetPosition(int position, battle::PlayerType side) override;
    [[nodiscard]] battle::FieldPoint GetWorldPosition() const override;
    [[nodiscard]] bool IsMove() const override;
    void MoveToEnemy(battle::BattleUnitModel& enemy, std::function<void()> onArrived) override;
    void MoveToFront(std::function<void()> onArrived) override;
    void PauseMovement(bool pause) override;
    void PauseVFXs(bool pause) override;
    void PlaySpecialAttackVFX(UnitAnimationAttackType type, battle::BattleUnitModel* target, float duration,
                              std::function<void(bool, UnitAnimationAttackType)> onEnd) override;
    VFXPosition PlayUltimateVFX(battle::BattleUnitModel* target, float duration, const AbilityData* data) override;
    void SetVFXLayer(bool value) override;
    void ShowText(std::string_view text, battle::TextColor color) override;
    void ShowHint(std::string_view text, bool isAi) override;
    void ShowTakeDamageHint(std::string_view text, bool isAi) override;
    void DismissProjectiles() override;
    void PlayShieldAbsorb() override;
    void ShowShield(bool active) override;
    void PlayStun(bool active) override;
    void PlayHeal() override;
    void PlayPerUnitVFX(FXPerUnit fx, bool active) override;
    void OnDeath() override;
    void Clear() override;
    [[nodiscard]] float GetAnimationDuration(UnitAnimationAttackType type) const override;
    void PlayAttack(UnitAnimationAttackType type, std::function<void()> onShootEnd) override;
    void SetAnimationPause(bool pause) override;
    void Colorize(int frames) override;
    void PlayDeath() override;
    void PlayWin() override;
    void PlayLose() override;

private:
    void Dress();
    [[nodiscard]] characters::AnimationType AttackClip(UnitAnimationAttackType type) const;

    battle::BattleUnitModel& _unit;
    std::shared_ptr<battle::BattleUnitModel> _unitHandle;
    Ref<Node> _node;
    Ref<BattleUnitView> _view;
    std::shared_ptr<characters::RigAnimationBattleModel> _animation;
    std::shared_ptr<BattleUnitVisualizationComponent> _visual;
    std::function<void()> _onShootEnd;
    Connection _shootEnd;
    bool _dressed = false;
};

/// A fighter as the field's camera shows it: its name, side, health and clip, and its rectangle in window pixels
/// from the bottom left.
struct SeenFighter {
    std::string name;
    std::string side;
    float health = 0.0f;
    std::string anim;
    glm::vec4 rect{0.0f};
};

/// The fighters of the fight now shown; none when no field is shown.
[[nodiscard]] std::vector<SeenFighter> LookAtFighters(glm::vec2 screen);

/// The fight's drawn views: a field from its template under the battle's root, and a view per fighter in it.
class BattleStageViews final : public battle::IBattleViewFactory {
public:
    /// The battle scene's root, which the field goes under.
    static inline std::function<Node*()> SceneRoot;

    [[nodiscard]] static BattleStageViews& Instance();

    std::unique_ptr<battle::IBattleUnitView> CreateUnitView(battle::BattleUnitModel& unit) override;
    std::unique_ptr<battle::IBattleAreaView> CreateAreaView() override;
    /// The leader from its template at the field's spawn point of its side, facing the other side.
    std::unique_ptr<battle::IBattleLeaderView> CreateLeaderView(battle::PlayerType side,
                                                               const std::string& skeleton) override;
    void PlayBattleMusic() override;
    /// The fade runs on the sound player's own tween, so the fight's timers, cleared at the return, cannot cut it.
    void EndBattleMusic() override;
    /// Clears the projectile register.
    void FlushViews() override;
};

}  // namespace vh::battle_view
