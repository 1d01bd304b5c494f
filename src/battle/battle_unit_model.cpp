/*
 * Runs a single unit: its loop of turns, its default and strong attacks, and each change to its
 * health, shield, stun and mana. The start signal arms the first turn; when the turn timer fires,
 * the unit attacks or runs to the front, and the end of the animation or the run arms the next
 * turn. Attack stores its roll in _damage, and the blow lands later, when the view reports the
 * effect finished and the target's TakeDamage is called. That method settles avoidance, shield and
 * health in turn and reports the outcome to the battle and the event bus. A cast, pause or stun
 * interrupts the loop, so its end has to arm a turn again.
 */
#include "battle/battle_unit_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "battle/ability_component.h"
#include "battle/ai_controller.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/headless_views.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"

namespace vh::battle {

namespace {

// A missing unit becomes an empty argument, so the arguments after it keep their places, as when a
// kill has no source.
EventArg UnitArg(BattleUnitModel* unit) {
    return unit != nullptr ? EventArg(*unit) : EventArg();
}

std::string Rounded(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
    return fmt::format("{}", static_cast<int>(std::nearbyint(value)));
}

}  // namespace

BattleUnitModel::BattleUnitModel(BattleModel& battle, BattlePlayerModel& side, std::shared_ptr<IBattleFighter> unit,
                                 bool isAI)
    : IsAi(isAI), Type(unit->Type()), MetaUnit(std::move(unit)), _battle(battle), _playerModel(side) {
    View = battle.CreateUnitView(*this);
    _abilityComponent = std::make_unique<AbilityComponent>(*this);
    _startConnection = BattleModel::OnStart().Connect(*this, [this] { OnBattleStarted(); });
    // The computer's fighters enter at full health, while the player's keep the health they came
    // with.
    if (IsAi) {
        FullHeal();
    }
    _busConnection = AppEventsProvider::Action().Connect(
        *this, [this](const EventValue& type, const EventArgs& arguments) { OnBattleAction(type, arguments); });
}

BattleUnitModel::~BattleUnitModel() {
    EndLifetime();
    _startConnection.Disconnect();
    _busConnection.Disconnect();
}

std::string BattleUnitModel::ToString() const {
    return fmt::format("Unit: {}, AI: {}", MetaUnit->Name(), IsAi);
}

Signal<BattleUnitModel&, BattleUnitModel*>& BattleUnitModel::ReceivedDamage() {
    static Signal<BattleUnitModel&, BattleUnitModel*> signal;
    return signal;
}

Signal<BattleUnitModel&, BattleUnitModel&>& BattleUnitModel::AttackAction() {
    static Signal<BattleUnitModel&, BattleUnitModel&> signal;
    return signal;
}

float BattleUnitModel::CurrentHealth() const {
    const float max = MetaUnit->MaxHealth();
    // A share of the maximum: 30 of 120 gives 0.25. A maximum of zero answers 0 and avoids the
    // division.
    return max > 0.0f ? MetaUnit->Health() / max : 0.0f;
}

BattleUnitModel* BattleUnitModel::Target() {
    // Called for its side effect: it replaces a dead or missing target before the pointer is
    // handed out, which may still be null.
    HasEnemy();
    return _currentEnemy;
}

// The action loop.

void BattleUnitModel::OnBattleStarted() {
    if (BattleModel::GetFightMode() != FightMode::Cooldown) {
        return;
    }
    // With no living enemy at positions 4 and 5, the unit counts as being in front from the start.
    if (IsEnemyTanksDied()) {
        _inFront = true;
    }
    CalcNewAction();
}

bool BattleUnitModel::HasPendingTurn() const {
    return _turnTimer != nullptr && _turnTimer->IsPlay();
}

// Keeps at most one turn pending, because a new one replaces the old. The ends of an attack, a
// run, a stun and a cast can therefore all arm a turn without the unit acting twice. With `poll`
// the timer leads back to CalcNewAction, which waits a full attack delay again before the unit
// acts.
void BattleUnitModel::ArmTurn(float delay, bool poll) {
    if (HasPendingTurn()) {
        TimerManager::Remove(_turnTimer);
    }
    if (poll) {
        _turnTimer = TimerManager::StartTimer(delay, *this, [this] { CalcNewAction(); });
    } else {
        _turnTimer = TimerManager::StartTimer(delay, *this, [this] { OnTurnTimer(); });
    }
}

void BattleUnitModel::CalcNewAction() {
    const float delay = MetaUnit->AttackDelay();
    // A fighter with no positive delay of its own falls back to the balance's time between
    // attacks.
    ArmTurn(delay > 0.0f ? delay : BattleData::Balance().TimeBetweenAttack, false);
}

void BattleUnitModel::OnTurnTimer() {
    // A stunned unit puts its turn off instead of losing it. DisableStun zeroes the count and arms
    // a fresh turn, which replaces this wait.
    if (_stunTurnsLeft > 0) {
        ArmTurn(STUN_DURATION, true);
        return;
    }
    if (_stun) {
        Unstun();
    }
    if (BattleModelBase::IsRun) {
        DoAction();
    }
}

bool BattleUnitModel::DoAction() {
    // The turn is dropped without arming another; SetWaitFotUltimateUsage does that once the wait
    // is over.
    if (_waitFotUltimateUsage) {
        return false;
    }
    ++Turn;
    if (BattleModel::GetFightMode() != FightMode::Cooldown || !BattleModelBase::IsRun || IsDead() || View->IsMove()) {
        return false;
    }
    bool attacked = false;
    if (IsNeedRunToFront()) {
        // This turn is the run to the front line.
    } else if (!HasEnemy()) {
        return false;
    } else {
        Attack();
        attacked = true;
    }
    // Chosen after the attack and picked up by the next Attack, so a triggered strong attack comes
    // one attack later.
    _nextAttackType = GetNexAttackType();
    TryRunToFront();
    return attacked;
}

bool BattleUnitModel::IsEnemyTanksDied() const {
    // Only living enemies at positions 4 and 5 matter, so an enemy side without units also answers
    // true.
    for (const auto& unit : _battle.GetEnemy(*this).Units) {
        if (!unit->IsDead() && (unit->YPos() == 4 || unit->YPos() == 5)) {
            return false;
        }
    }
    return true;
}

bool BattleUnitModel::HasEnemy() {
    // A living target is kept; the AI is asked for a new one only when the old is dead or missing.
    if (_currentEnemy != nullptr && !_currentEnemy->IsDead()) {
        return true;
    }
    _currentEnemy = _battle.AI().GetTarget(*this);
    return _currentEnemy != nullptr;
}

UnitAnimationAttackType BattleUnitModel::GetNexAttackType() {
    // The computer's units never get a strong attack from here.
    if (IsAi || _abilityComponent->IsStrongAbilityOnKD()) {
        return UnitAnimationAttackType::Default;
    }
    return _abilityComponent->IsStrongTriggered() ? UnitAnimationAttackType::Strong : UnitAnimationAttackType::Default;
}

void BattleUnitModel::Attack() {
    _attackType = _nextAttackType;
    // Rolled once when the attack begins and kept until the blow lands in OnAttackEnd, so the
    // events below announce the same damage that the target later receives.
    _damage = AIController::GetDamage(*MetaUnit, true);
    const EventArgs arguments{EventArg(*this), UnitArg(_currentEnemy), EventArg::Record(_damage)};
    if (_damage.Type == DamageType::Critical) {
        AppEventsProvider::TriggerEvent(BattleEvents::CriticalAttack, arguments);
        View->ShowText("battle_critical", TextColor::Red);
    } else {
        AppEventsProvider::TriggerEvent(BattleEvents::HitEnemy, arguments);
    }
    // The pointer is dereferenced here, so Attack may only run after HasEnemy has answered true,
    // as it does in DoAction.
    AttackAction()(*_currentEnemy, *this);
    TryPerformAttack(*_currentEnemy);
}

void BattleUnitModel::TryPerformAttack(BattleUnitModel& target) {
    // The reach doubles against a melee target. With a configured offset of 1, a melee unit more
    // than 2.01 away from such a target walks up first, while units that are not melee strike from
    // where they stand.
    const float offset = BattleData::Config.MOVE_TO_ENEMY_OFFSET * (target.IsMelee() ? 2.0f : 1.0f);
    const FieldPoint own = View->GetWorldPosition();
    const FieldPoint other = target.View->GetWorldPosition();
    const float distance = std::hypot(own.X - other.X, own.Y - other.Y);
    if (IsMelee() && distance > offset + 0.01f) {
        View->MoveToEnemy(target, [this, &target] {
            TimerManager::StartTimer(0.1f, *this, [this, &target] { SpecialAttack(target); });
        });
    } else {
        SpecialAttack(target);
    }
}

void BattleUnitModel::SpecialAttack(BattleUnitModel& target) {
    // Copied so that the animation callback reports this attack's kind even if the field has
    // changed by then.
    const UnitAnimationAttackType type = _attackType;
    const float duration = View->GetAnimationDuration(type);
    // Two separate callbacks follow: the end of the animation arms the next turn, and the end of
    // the effect lands the hit. Nothing here fixes which comes first.
    View->PlayAttack(type, [this, type] {
        AttackAnimationEnd(*this, type);
        OnAttackAnimationEnd();
    });
    View->PlaySpecialAttackVFX(type, &target, duration, [this](bool finished, UnitAnimationAttackType attackType) {
        OnAttackEnd(finished, attackType);
    });
}

void BattleUnitModel::OnAttackEnd(bool finished, UnitAnimationAttackType attackType) {
    // An effect that was cut short deals no damage and gives no mana.
    if (!finished) {
        return;
    }
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        *this, [this] { ProjectileDealDamage(*this); }, 2));
    // A strong attack applies its list of effects in place of the plain hit below.
    if (attackType == UnitAnimationAttackType::Strong) {
        ApplyStrongActions();
        return;
    }
    // The mana depends on the damage rolled, not on what gets through, so an avoided blow pays as
    // well.
    if (_damage.Value > 0.0f) {
        ReceiveMana(BattleData::Balance().ManaOnDamageDeal, false, false);
    }
    if (_currentEnemy != nullptr) {
        _currentEnemy->TakeDamage(this, _damage);
    }
}

void BattleUnitModel::OnAttackAnimationEnd() {
    CalcNewAction();
}

void BattleUnitModel::TryRunToFront() {
    if (IsDead() || !BattleModelBase::IsRun || View->IsMove() || !IsNeedRunToFront()) {
        return;
    }
    // The unit counts as in front only on arrival, when the callback also arms its next turn.
    View->MoveToFront([this] {
        CalcNewAction();
        _inFront = true;
    });
}

void BattleUnitModel::SetWaitFotUltimateUsage(bool value) {
    // Only a change from true to false arms a turn, so clearing the flag twice does no harm. The
    // new turn is needed because DoAction drops any turn that falls due during the wait.
    const bool released = _waitFotUltimateUsage && !value;
    _waitFotUltimateUsage = value;
    if (released) {
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
            *this, [this] { CalcNewAction(); }, 2));
    }
}

void BattleUnitModel::TogglePause() {
    _pause = !_pause;
    View->SetAnimationPause(_pause);
    View->PauseVFXs(_pause);
    // The wait flag follows the pause: no turn is taken while it lasts, and lifting it arms a
    // fresh one.
    SetWaitFotUltimateUsage(_pause);
}

void BattleUnitModel::SetPosition(int position, PlayerType side) {
    View->SetPosition(position, side);
}

void BattleUnitModel::BattleEnd(bool win) {
    // From here on TakeDamage ignores every hit, so a late projectile cannot kill a unit that is
    // already playing its win.
    _ignoreTakeDamage = true;
    if (win) {
        View->PlayWin();
    } else {
        View->PlayLose();
    }
}

void BattleUnitModel::StopAttacks() {
    Unstun();
    View->DismissProjectiles();
}

void BattleUnitModel::DismissProjectile() {
    View->DismissProjectiles();
}

void BattleUnitModel::Clear() {
    _startConnection.Disconnect();
    _busConnection.Disconnect();
    _abilityComponent->End();
    View->Clear();
    EndLifetime();
}

// Damage, avoidance, shields, stun, healing and mana.

bool BattleUnitModel::IsEasyMode() const {
    return _battle.Type == BattleType::Campaign && !IsAi &&
           BattleData::PVELevel() < BattleData::Config.AIAutoCastLevelEnabled;
}

void BattleUnitModel::TakeDamage(BattleUnitModel* source, Damage damage) {
    if (IsDead() || _useUlt || _ignoreTakeDamage) {
        return;
    }
    // Only ultimates land during a pause, since a cast that paused the fight has to hit before the
    // resume.
    if (_battle.Pause() && damage.Type != DamageType::Ultimate) {
        return;
    }
    const BattleBalance& balance = BattleData::Balance();
    float hit = damage.Value;
    bool avoided = false;
    // Ultimates and hits without a source, such as the one from Kill, skip the avoidance check.
    if (BattleModelBase::IsRun && source != nullptr && damage.Type != DamageType::Ultimate) {
        avoided = AIController::IsAttackAvoided(*MetaUnit, *source->MetaUnit, avoidFactor);
        if (avoided) {
            hit = 0.0f;
        }
    }

    // A shield takes the hit first. One that breaks is removed, and what it could not hold goes on to health.
    bool shieldHolds = false;
    if (_shield > 0.0f) {
        _shieldAbsorb = true;
        _shield -= hit;
        View->PlayShieldAbsorb();
        ShieldChanged(_shield, _shieldMax);
        if (_shield <= 0.0f) {
            // Worked out before RemoveShield sets _shield to zero. Against a shield of 30, a hit
            // of 50 leaves 20 for health, while a hit of exactly 30 breaks the shield and health
            // is spared.
            const float excess = -_shield;
            const float absorbed = hit - excess;
            RemoveShield();
            if (excess > 0.0f) {
                hit = excess;
            } else {
                hit = absorbed;
                shieldHolds = true;
            }
        } else {
            shieldHolds = true;
        }
    }

    const bool wasDead = IsDead();
    if (!shieldHolds && hit > 0.01f) {
        if (IsEasyMode()) {
            // In easy mode a single hit takes at most a set share of the health left. With a
            // factor of 0.5 and 9 health the cap is 4.5, so a hit of 20 becomes 4.
            const float cap = MetaUnit->Health() * balance.EZModeK;
            if (hit >= cap) {
                hit = std::floor(cap);
            }
        }
        if (!IsDead()) {
            View->Colorize(4);
        }
        // A moving unit is not killed on the way: with 10 health left, a hit of 12 is cut to 5.
        if (View->IsMove() && MetaUnit->Health() - hit <= 0.0f) {
            hit = MetaUnit->Health() * 0.5f;
        }
        // The fighter receives the loss as a negative amount.
        MetaUnit->TakeDamage(-hit);
    }

    // The order of these branches decides what is reported: death comes first, then avoidance, so
    // an avoided hit on a shielded unit is announced as avoided and not as absorbed.
    if (!wasDead && IsDead()) {
        View->OnDeath();
        View->ShowTakeDamageHint(Rounded(hit), IsAi);
        View->PlayDeath();
        _battle.UnitDie(*this);
        StopAttacks();
        Dead();
        AppEventsProvider::TriggerEvent(BattleEvents::UnitDie, {EventArg(*this), UnitArg(source)});
    } else if (avoided) {
        AppEventsProvider::TriggerEvent(BattleEvents::AvoidAttack, {UnitArg(_currentEnemy), EventArg(*this)});
        ReceiveMana(balance.ManaOnAvoid, false, false);
        View->ShowText("battle_avoid", TextColor::Green);
    } else if (!shieldHolds) {
        // A hit can come to nothing without a successful avoidance, for example when it carries no
        // damage or the easy-mode cap rounds down to zero. It is shown as avoided too.
        if (hit <= 0.0f) {
            AppEventsProvider::TriggerEvent(BattleEvents::AvoidAttack, {EventArg(*this), UnitArg(_currentEnemy)});
            View->ShowHint("battle_avoid", IsAi);
        } else {
            AppEventsProvider::TriggerEvent(BattleEvents::TakeDamage, {EventArg(*this), UnitArg(source), hit});
            View->ShowTakeDamageHint(Rounded(hit), IsAi);
            ReceivedDamage()(*this, source);
            ReceiveMana(
                damage.Type == DamageType::Critical ? balance.ManaOnCriticalReceived : balance.ManaOnDamageReceived,
                false, false);
        }
    } else {
        AppEventsProvider::TriggerEvent(BattleEvents::ShieldAbsorb, {hit, UnitArg(_currentEnemy), EventArg(*this)});
        View->ShowText("-" + Rounded(hit), TextColor::Blue);
    }
    _shieldAbsorb = false;
    _battle.UnitTakeDamage(*this);
}

void BattleUnitModel::Kill() {
    // Goes through TakeDamage so that a death raises the usual events and reaches the battle.
    TakeDamage(nullptr, Damage{DamageType::Critical, 100000.0f});
}

void BattleUnitModel::Heal(float value, bool playFX) {
    if (IsDead()) {
        return;
    }
    MetaUnit->ChangeHealth(value);
    View->ShowText("+" + Rounded(value), TextColor::Green);
    if (playFX) {
        View->PlayHeal();
    }
}

uint32_t BattleUnitModel::Shield(float value, bool playFX) {
    if (IsDead()) {
        return 0;
    }
    // A new shield replaces the old one and does not add to it: 20 left and a fresh 50 make 50.
    // The number returned tells the removal timer which shield it belongs to, and a dead unit gets
    // 0 and no shield.
    _shield = value;
    _shieldMax = value;
    ShieldActive(true);
    if (playFX) {
        View->ShowShield(true);
    }
    return ++_shieldGeneration;
}

void BattleUnitModel::RemoveShield() {
    _shield = 0.0f;
    ShieldActive(false);
    View->ShowShield(false);
}

void BattleUnitModel::Stun(float duration) {
    if (IsDead()) {
        return;
    }
    if (duration <= 0.0f) {
        Debug::LogError("Ability error: stun duration = 0!");
        return;
    }
    if (_stunTimer == nullptr) {
        _stunTurnsLeft = 1;
        _stun = true;
        View->PlayStun(true);
        View->PauseMovement(true);
        Debug::LogBattle(fmt::format("Apply stun, duration: {}", duration));
        _stunTimer = TimerManager::StartTimer(duration, *this, [this] { DisableStun(); });
    } else if (duration > _stunTimer->Left()) {
        // A running stun is only ever lengthened. Two seconds into a stun of 3, a new one of 2
        // sets the total to 4 and leaves 2 to go, while one of 0.5 changes nothing.
        const float extended = _stunTimer->Elapsed() + duration;
        _stunTimer->SetDuration(extended);
        Debug::LogBattle(fmt::format("Update stun duration to: {}", extended));
    }
}

void BattleUnitModel::DisableStun() {
    _stunTurnsLeft = 0;
    _stun = false;
    View->PlayStun(false);
    _stunTimer.reset();
    // A unit that died while stunned stays where it is and gets no further turn.
    if (!IsDead()) {
        View->PauseMovement(false);
        CalcNewAction();
    }
}

void BattleUnitModel::Unstun() {
    _stun = false;
    _stunTimer.reset();
    View->PlayStun(false);
}

void BattleUnitModel::ReceiveMana(float value, bool empty, bool cheat) {
    (void)cheat;
    // A pause blocks emptying as well as gaining.
    if (_battle.Pause()) {
        return;
    }
    const bool campaignLocationStart = !BattleData::IsReplay() && BattleData::PVELocation() == 0;
    // On the first pass through this level, units that are not melee tanks gain a fifth: 10
    // becomes 2.
    if (campaignLocationStart && BattleData::PVELevel() == 2 && MetaUnit->Role() != BattleRole::MeleeTank) {
        value /= 5.0f;
    }
    if (empty) {
        Mana = 0.0f;
        ManaIsEmpty();
        AppEventsProvider::TriggerEvent(BattleEvents::EmptyMana, {EventArg(*this)});
        return;
    }
    // This doubling is for level 1 and the cut above for level 2, so no gain is changed by both.
    if (BattleData::TutorialIsNotFinished && BattleData::PVELocation() == 0 && BattleData::PVELevel() == 1) {
        value *= 2.0f;
    }
    const float max = BattleData::Balance().ManaMax;
    // With a maximum of 100, a gain of 10 at 95 stops at 100, yet ManaReceived is told the full
    // 10. FullMana is sent again for each later call that finds the mana still full.
    Mana = std::clamp(Mana + value, 0.0f, max);
    ManaReceived(value);
    if (Mana >= max) {
        AppEventsProvider::TriggerEvent(BattleEvents::FullMana, {EventArg(*this)});
    }
}

void BattleUnitModel::FullHeal() {
    MetaUnit->FullHeal();
}

void BattleUnitModel::OnBattleAction(const EventValue& type, const EventArgs& arguments) {
    // Units all listen to the same bus, so everything but avoided attacks is dropped first.
    if (!type.Is(BattleEvents::AvoidAttack) || arguments.empty()) {
        return;
    }
    auto* first = arguments.front().Object<BattleUnitModel>();
    // The unit named first gains nothing here; its allies do.
    if (first != nullptr && first != this && _abilityComponent->IsAlly(*first)) {
        ReceiveMana(BattleData::Balance().ManaOnAllyHit, false, false);
    }
}

}  // namespace vh::battle
