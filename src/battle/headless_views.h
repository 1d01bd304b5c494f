#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_views.h"
#include "core/framework/timer.h"

namespace vh::battle {

class BattleModel;

/// The clip lengths and effect timing of a fighter without a drawn view.
struct HeadlessViewSettings final {
    float AttackClip = 1.0f;
    float StrongClip = 1.0f;
    float UltimateClip = 1.6f;
    /// Seconds from the attack's start to the hit landing; below 0, half the clip.
    float HitDelay = -1.0f;
    /// Where an ultimate is placed; without one, allies for heals and shields, the caster for the avoid ability,
    /// else the enemies.
    std::optional<VFXPosition> UltimatePosition;
};

/// A fighter's view without drawing: the field slots' places, runs at the configured speeds, clips and effects
/// that last their lengths on the timers, and the texts it was asked to show. A fight runs to its end on it.
class HeadlessUnitView final : public IBattleUnitView, public Owned {
public:
    HeadlessUnitView(BattleUnitModel& unit, HeadlessViewSettings settings);
    ~HeadlessUnitView() override;

    /// The world place of a field slot (1 to 5) of a side: the player's side on the left, the front at 4 and 5.
    [[nodiscard]] static FieldPoint SlotPosition(int position, PlayerType side);

    void SetPosition(int position, PlayerType side) override;
    /// Stands the fighter at a point of the field, off the slots.
    void PlaceAt(FieldPoint point) { _position = point; }
    [[nodiscard]] FieldPoint GetWorldPosition() const override;
    [[nodiscard]] bool IsMove() const override { return _move != nullptr; }
    void MoveToEnemy(BattleUnitModel& enemy, std::function<void()> onArrived) override;
    void MoveToFront(std::function<void()> onArrived) override;
    void PauseMovement(bool pause) override;
    void PauseVFXs(bool pause) override;
    void PlaySpecialAttackVFX(UnitAnimationAttackType type, BattleUnitModel* target, float duration,
                              std::function<void(bool, UnitAnimationAttackType)> onEnd) override;
    VFXPosition PlayUltimateVFX(BattleUnitModel* target, float duration, const AbilityData* data) override;
    void SetVFXLayer(bool value) override { (void)value; }
    void ShowText(std::string_view text, TextColor color) override;
    void ShowHint(std::string_view text, bool isAi) override;
    void ShowTakeDamageHint(std::string_view text, bool isAi) override;
    void DismissProjectiles() override;
    void PlayShieldAbsorb() override {}
    void ShowShield(bool active) override { (void)active; }
    void PlayStun(bool active) override { (void)active; }
    void PlayHeal() override {}
    void PlayPerUnitVFX(FXPerUnit fx, bool active) override;
    void OnDeath() override;
    void Clear() override;
    [[nodiscard]] float GetAnimationDuration(UnitAnimationAttackType type) const override;
    void PlayAttack(UnitAnimationAttackType type, std::function<void()> onShootEnd) override;
    void SetAnimationPause(bool pause) override;
    void Colorize(int frames) override { (void)frames; }
    void PlayDeath() override {}
    void PlayWin() override {}
    void PlayLose() override {}

    /// What the view showed, in order: "text:<text>:<colour>", "hint:<text>" and "damage:<text>".
    std::vector<std::string> Shown;
    /// Status effects running on the unit.
    std::vector<FXPerUnit> PerUnit;
    /// Whether the running move is held by the stun, by the battle's pause, and so stands still.
    [[nodiscard]] bool MoveHeld() const { return _move != nullptr && _move->IsPaused(); }

private:
    void StartMove(FieldPoint to, float speed, std::function<void()> onArrived);
    void ApplyMoveHold();

    BattleUnitModel& _unit;
    HeadlessViewSettings _settings;
    FieldPoint _position;
    FieldPoint _moveFrom;
    FieldPoint _moveTo;
    std::shared_ptr<Timer> _move;
    std::vector<std::shared_ptr<Timer>> _effects;
    std::shared_ptr<Timer> _clip;
    bool _stunHold = false;
    bool _pauseHold = false;
    bool _animationPaused = false;
};

/// Views for a fight that nobody watches.
class HeadlessBattleViews final : public IBattleViewFactory {
public:
    HeadlessBattleViews() = default;
    /// Settings chosen per fighter, for fixtures with their own clip lengths.
    explicit HeadlessBattleViews(std::function<HeadlessViewSettings(BattleUnitModel&)> settings)
        : _settings(std::move(settings)) {}

    std::unique_ptr<IBattleUnitView> CreateUnitView(BattleUnitModel& unit) override;
    std::unique_ptr<IBattleAreaView> CreateAreaView() override;
    std::unique_ptr<IBattleLeaderView> CreateLeaderView(PlayerType side, const std::string& skeleton) override;

private:
    std::function<HeadlessViewSettings(BattleUnitModel&)> _settings;
};

}  // namespace vh::battle
