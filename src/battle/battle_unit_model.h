#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/ability_data.h"
#include "base/signal.h"
#include "battle/battle_fighter.h"
#include "battle/battle_types.h"
#include "battle/battle_views.h"
#include "core/events/event_args.h"
#include "core/events/event_value.h"
#include "core/framework/model_base.h"
#include "core/framework/timer.h"

namespace vh::battle {

class AbilityComponent;
class BattleModel;
class BattlePlayerModel;

/// One fighter: a school unit with a view, mana, a shield, a stun and its own chain of timed turns. Nothing steps
/// it: each turn arms a one-shot timer, and the ends of its attack, its run, its stun and its waits arm the next.
class BattleUnitModel final : public ModelBase {
public:
    static constexpr float TIME_PER_TICK = 0.5f;
    static constexpr float STUN_DURATION = 1.25f;

    BattleUnitModel(BattleModel& battle, BattlePlayerModel& side, std::shared_ptr<IBattleFighter> unit, bool isAI);
    ~BattleUnitModel() override;

    [[nodiscard]] std::string ToString() const override;

    // The action loop.
    void OnBattleStarted();
    /// Arms the next turn. A unit has at most one turn pending: a new arming restarts it.
    void CalcNewAction();
    /// One turn; true when an attack was started.
    bool DoAction();
    void TogglePause();
    void SetPosition(int position, PlayerType side);
    void BattleEnd(bool win);
    void StopAttacks();
    void DismissProjectile();
    void Clear();

    // Damage, avoidance, shields, stun, healing and mana.
    void TakeDamage(BattleUnitModel* source, Damage damage);
    void Kill();
    void Heal(float value, bool playFX);
    /// Puts on a shield; the returned number names it for a timer that removes only this one.
    uint32_t Shield(float value, bool playFX);
    void RemoveShield();
    void Stun(float duration);
    void DisableStun();
    void Unstun();
    void ReceiveMana(float value, bool empty, bool cheat);
    void FullHeal();

    // Ultimates, strong attacks and ability effects.
    void UseActiveSkill(bool pause);
    void TryUseSpecialAttack(bool pause);
    void ApplyStrongActions();
    void ApplyEffect(AbilityEffectType effectType, AbilityTarget target, float value, int tickCount, float stunDuration,
                     AbilityGroup group, FXPerUnit fxPerUnit);
    /// The extra seconds an ultimate lasts after its clip; 0 for a type without an entry.
    [[nodiscard]] static float UnitUltimateEndDelay(::vh::UnitType type);

    // State.
    [[nodiscard]] bool IsDead() const { return MetaUnit->IsDisabled(); }
    [[nodiscard]] int YPos() const { return MetaUnit->FieldPos() + 1; }
    [[nodiscard]] bool IsMelee() const { return MetaUnit->IsMelee(); }
    [[nodiscard]] float CurrentHealth() const;
    [[nodiscard]] bool HaveShield() const { return _shield > 0.0f; }
    [[nodiscard]] float ShieldValue() const { return _shield; }
    [[nodiscard]] bool Stunned() const { return _stun; }
    [[nodiscard]] bool WaitFotUltimateUsage() const { return _waitFotUltimateUsage; }
    /// Sets the wait flag; releasing it arms the next turn two frames later.
    void SetWaitFotUltimateUsage(bool value);
    [[nodiscard]] bool IsCasting() const { return _useUlt; }
    [[nodiscard]] BattleUnitModel* CurrentEnemy() const { return _currentEnemy; }
    [[nodiscard]] BattleUnitModel* Target();
    [[nodiscard]] BattlePlayerModel& Owner() const { return _playerModel; }
    [[nodiscard]] AbilityComponent& Abilities() const { return *_abilityComponent; }
    [[nodiscard]] BattleModel& Battle() const { return _battle; }
    [[nodiscard]] bool HasPendingTurn() const;

    bool IsAi;
    ::vh::UnitType Type;
    float Mana = 0.0f;
    float avoidFactor = 1.0f;
    bool Invisible = false;
    int Turn = 0;
    std::shared_ptr<IBattleFighter> MetaUnit;
    std::unique_ptr<IBattleUnitView> View;

    Signal<float> ManaReceived;
    Signal<> ManaIsEmpty;
    Signal<> Dead;
    Signal<float, float> ShieldChanged;
    Signal<bool> ShieldActive;
    /// Raised when the attack clip reaches its shot end.
    Signal<BattleUnitModel&, UnitAnimationAttackType> AttackAnimationEnd;
    /// Raised two frames after an attack lands.
    Signal<BattleUnitModel&> ProjectileDealDamage;
    /// (target, source): a unit took damage.
    static Signal<BattleUnitModel&, BattleUnitModel*>& ReceivedDamage();
    /// (target, attacker): a unit began a regular attack.
    static Signal<BattleUnitModel&, BattleUnitModel&>& AttackAction();

private:
    struct CollectedAction {
        AbilityEffectType Type;
        AbilityTarget Target;
        float Value;
        int TickCount;
        float StunDuration;
        AbilityGroup Group;
        FXPerUnit Fx;
    };

    void OnTurnTimer();
    void ArmTurn(float delay, bool poll);
    [[nodiscard]] bool IsEnemyTanksDied() const;
    [[nodiscard]] bool IsNeedRunToFront() const { return IsEnemyTanksDied() && !_inFront; }
    bool HasEnemy();
    [[nodiscard]] UnitAnimationAttackType GetNexAttackType();
    void Attack();
    void TryPerformAttack(BattleUnitModel& target);
    void SpecialAttack(BattleUnitModel& target);
    void OnAttackEnd(bool finished, UnitAnimationAttackType attackType);
    void OnAttackAnimationEnd();
    void TryRunToFront();
    [[nodiscard]] bool IsEasyMode() const;

    std::vector<CollectedAction> CollectAbilityActions(const AbilityData& data, AbilityGroup group);
    void RunActions(const std::vector<CollectedAction>& actions);
    void OnSpecialUltimateEnd(float value, bool heal, bool shield, bool avoid,
                              const std::vector<BattleUnitModel*>& units, AbilityGroup group);
    void OnUltimateTick(float value, bool heal, const std::vector<BattleUnitModel*>& units);
    void InvokeByTick(int tickCount, std::function<void()> tick, std::function<void()> last);
    void InvisibleUltimate(float factor, float duration);
    void UltimateFinish();
    bool TryPauseBattle();
    void OnBattleAction(const EventValue& type, const EventArgs& arguments);

    BattleModel& _battle;
    BattlePlayerModel& _playerModel;
    std::unique_ptr<AbilityComponent> _abilityComponent;
    BattleUnitModel* _currentEnemy = nullptr;
    Damage _damage;
    UnitAnimationAttackType _nextAttackType = UnitAnimationAttackType::Default;
    // The kind of the attack under way, fixed when it starts: a melee run does not take the roll made as it sets
    // off.
    UnitAnimationAttackType _attackType = UnitAnimationAttackType::Default;
    bool _pause = false;
    bool _useUlt = false;
    bool _waitFotUltimateUsage = false;
    bool _ignoreTakeDamage = false;
    bool _shieldAbsorb = false;
    bool _inFront = false;
    float _shield = 0.0f;
    float _shieldMax = 0.0f;
    uint32_t _shieldGeneration = 0;
    int _stunTurnsLeft = 0;
    bool _stun = false;
    std::shared_ptr<Timer> _stunTimer;
    std::shared_ptr<Timer> _turnTimer;
    std::vector<std::shared_ptr<Timer>> _ownTimers;
    Connection _startConnection;
    Connection _busConnection;
};

}  // namespace vh::battle
