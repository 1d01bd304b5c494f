/*
 * Casts a unit's abilities and applies their effects. TryUseSpecialAttack checks that a cast is
 * possible, pauses the fight if asked, picks the targets and starts a timer; when that fires, the
 * result lands and the fight resumes. The result takes one of two routes: a list of actions built
 * from the ability's further effects, or a single value given to allies or enemies. Strong attacks
 * use the action route as well. _damage, _useUlt and _waitFotUltimateUsage carry the cast's state,
 * and UltimateFinish must release the last two or the unit would stay locked in its cast.
 */
#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "battle/ability_component.h"
#include "battle/ai_controller.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"

namespace vh::battle {

// The answer is added to the length of the ultimate's clip to time the landing of its result: a
// Bully with a clip of 1.5 seconds lands it after 1.7.
float BattleUnitModel::UnitUltimateEndDelay(::vh::UnitType type) {
    switch (type) {
        case ::vh::UnitType::Bully:
            return 0.2f;
        case ::vh::UnitType::Geek:
        case ::vh::UnitType::Muscles:
            return 0.1f;
        case ::vh::UnitType::None:
            return 0.01f;
        default:
            // Nerds, Bohemians and the bosses have no extra delay: their ultimate ends with its clip.
            return 0.0f;
    }
}

void BattleUnitModel::UseActiveSkill(bool pause) {
    // TODO(LegacyActiveAbility): a unit with an active ability of the older model fires it here instead.
    TryUseSpecialAttack(pause);
}

// Hands this unit to the battle as the one the pause excepts. A refused toggle leaves the effects
// layer alone; a raised layer is lowered by the cast's timer in TryUseSpecialAttack.
bool BattleUnitModel::TryPauseBattle() {
    if (!_battle.TogglePause(this, true, false)) {
        return false;
    }
    View->SetVFXLayer(true);
    return true;
}

void BattleUnitModel::TryUseSpecialAttack(bool pause) {
    // A unit already casting ignores a second request, and a paused fight refuses as well, so a
    // cast that paused the fight keeps other units from casting over it.
    if (_waitFotUltimateUsage || !BattleModelBase::IsRun || _battle.Pause()) {
        return;
    }
    const AbilityData* data = _abilityComponent->GetAbilityData(AbilityGroup::Ultimate);
    if (data == nullptr) {
        return;
    }
    const std::vector<CollectedAction> actions = CollectAbilityActions(*data, AbilityGroup::Ultimate);
    _damage = AIController::GetDamage(*MetaUnit, false);
    const auto [type, value] = _abilityComponent->GetCurrentAbilityData(_damage.Value, AbilityGroup::Ultimate, 1);
    // Without a usable ability the attempt ends here, before the fight is paused or the unit
    // marked as casting.
    if (type == AbilityType::None) {
        return;
    }
    // The end delay is known before the fight pauses, so every cast ends and resumes it.
    const float endDelay = UnitUltimateEndDelay(Type);
    // The last check that can refuse the cast. It comes before the wait flag is raised, since a
    // refusal after that would leave the unit marked as casting with no timer to release it.
    if (pause && !TryPauseBattle()) {
        return;
    }
    _waitFotUltimateUsage = true;
    const float duration = View->GetAnimationDuration(UnitAnimationAttackType::Ultimate) + endDelay;
    const auto [repeatCount, repeatInterval] = _abilityComponent->GetAbilityTickCount();
    const VFXPosition position = View->PlayUltimateVFX(_currentEnemy, duration, data);
    const bool heal = AbilityComponent::IsHeal(type);
    const bool shield = AbilityComponent::IsShield(type);
    const bool avoid = AbilityComponent::IsAvoid(type);
    View->PlayAttack(UnitAnimationAttackType::Ultimate, nullptr);
    _abilityComponent->PlayKDTimer(AbilityGroup::Ultimate);
    // While this is set TakeDamage turns every hit away, so the caster cannot be hurt until
    // UltimateFinish clears it.
    _useUlt = true;

    // Targets are gathered at the start of the cast and used when it lands. An ally that dies in
    // between stays in the list, but Heal and Shield both ignore the dead.
    std::vector<BattleUnitModel*> allies;
    if (position == VFXPosition::Allies || position == VFXPosition::AlliesCenter) {
        for (const auto& unit : _playerModel.Units) {
            if (!unit->IsDead()) {
                allies.push_back(unit.get());
            }
        }
    } else {
        // Without a position that covers the whole side, a heal or shield falls on the caster
        // alone.
        allies.push_back(this);
    }
    std::vector<BattleUnitModel*> enemies;
    if (position == VFXPosition::Enemies || position == VFXPosition::EnemiesCenter) {
        // The dead are not left out here, because TakeDamage returns at once for them.
        for (const auto& unit : _battle.GetEnemy(*this).Units) {
            enemies.push_back(unit.get());
        }
    }

    const EffectData* effect = data->Effects.size() > AbilityComponent::ABILITY_EFFECT_INDEX
                                   ? &data->Effects[AbilityComponent::ABILITY_EFFECT_INDEX]
                                   : nullptr;
    // Only an avoiding ability uses these two: K1 becomes its avoidance factor and K2 the seconds
    // it lasts.
    const float invisibleFactor = effect != nullptr ? effect->K1 : 1.0f;
    const float invisibleDuration = effect != nullptr ? effect->K2 : 0.0f;
    // The lambda copies the lists and numbers, because the locals are gone by the time it fires.
    TimerManager::StartTimer(duration, *this, [=, this] {
        if (actions.empty()) {
            if (avoid) {
                InvisibleUltimate(invisibleFactor, invisibleDuration);
                OnSpecialUltimateEnd(0.0f, false, false, true, {}, AbilityGroup::Ultimate);
            } else if (heal || shield) {
                OnSpecialUltimateEnd(value, heal, shield, false, allies, AbilityGroup::Ultimate);
            } else if (!enemies.empty()) {
                OnSpecialUltimateEnd(value, false, false, false, enemies, AbilityGroup::Ultimate);
            } else {
                // The single target is read when the cast lands, so a change of enemy during the
                // cast counts. With no enemy the list stays empty, nobody is hit and the cast
                // still ends.
                std::vector<BattleUnitModel*> current;
                if (_currentEnemy != nullptr) {
                    current.push_back(_currentEnemy);
                }
                OnSpecialUltimateEnd(value, false, false, false, current, AbilityGroup::Ultimate);
            }
        } else {
            RunActions(actions);
            // The actions have done the work, so this call passes no value and no targets. It is
            // still needed to finish the cast when no action found a target or the actions were
            // only stuns or tick series.
            OnSpecialUltimateEnd(0.0f, false, false, false, {}, AbilityGroup::Ultimate);
        }
        View->SetVFXLayer(false);
        // The mana is emptied in the callback, after the resume, because ReceiveMana does nothing
        // while the fight is paused.
        _battle.ResumeFromUltimate(*this, [this] { ReceiveMana(0.0f, true, false); });
    });

    if (!avoid && actions.empty()) {
        auto tickTargets = std::make_shared<std::vector<BattleUnitModel*>>();
        // These ticks come on top of the value applied when the cast lands. A repeat count of 3
        // with an interval of 0.5 gives two ticks, at 1.0 and 1.5 seconds; a count of 1 gives
        // none.
        for (int d = 0; static_cast<float>(d) < repeatCount - 1.0f; ++d) {
            TimerManager::StartTimer(1.0f + repeatInterval * static_cast<float>(d), *this, [=, this] {
                if (heal) {
                    OnUltimateTick(value, true, allies);
                    return;
                }
                if (!enemies.empty()) {
                    OnUltimateTick(value, false, enemies);
                    return;
                }
                // The first tick that finds an enemy fixes the target for the whole series. The
                // shared list keeps later ticks on that enemy even if the unit has turned to
                // another.
                if (tickTargets->empty() && _currentEnemy != nullptr) {
                    tickTargets->push_back(_currentEnemy);
                }
                OnUltimateTick(value, false, *tickTargets);
            });
        }
    }
}

std::vector<BattleUnitModel::CollectedAction> BattleUnitModel::CollectAbilityActions(const AbilityData& data,
                                                                                     AbilityGroup group) {
    std::vector<CollectedAction> actions;
    // Counting starts at 1, so an ability with a single effect yields an empty list and its
    // ultimate takes the single-value route.
    for (std::size_t n = 1; n < data.Effects.size(); ++n) {
        const int number = static_cast<int>(n);
        const auto [type, value] = _abilityComponent->GetCurrentAbilityData(_damage.Value, group, number);
        (void)type;
        const int ticks = _abilityComponent->GetTickCount(number, group);
        const float stun = _abilityComponent->GetStunDuration(number, group);
        const EffectData& effect = data.Effects[n];
        if (effect.Type != AbilityEffectType::None) {
            actions.push_back(
                CollectedAction{effect.Type, effect.Target, value, ticks, stun, group, data.TargetVisual});
        }
    }
    return actions;
}

void BattleUnitModel::RunActions(const std::vector<CollectedAction>& actions) {
    for (const CollectedAction& action : actions) {
        ApplyEffect(action.Type, action.Target, action.Value, action.TickCount, action.StunDuration, action.Group,
                    action.Fx);
    }
}

void BattleUnitModel::ApplyStrongActions() {
    const AbilityData* data = _abilityComponent->GetAbilityData(AbilityGroup::Strong);
    if (data == nullptr) {
        return;
    }
    // The Strong group makes the hits normal damage and keeps OnSpecialUltimateEnd from finishing
    // a cast that was never begun.
    RunActions(CollectAbilityActions(*data, AbilityGroup::Strong));
}

void BattleUnitModel::ApplyEffect(AbilityEffectType effectType, AbilityTarget target, float value, int tickCount,
                                  float stunDuration, AbilityGroup group, FXPerUnit fxPerUnit) {
    const std::vector<BattleUnitModel*> targets = _battle.AI().GetAbilityTarget(*this, target);
    if (targets.empty()) {
        return;
    }
    // The status effect needs both a visual and at least one tick.
    const bool perUnit = tickCount > 0 && fxPerUnit != FXPerUnit::None;
    switch (effectType) {
        case AbilityEffectType::DMG:
        case AbilityEffectType::Heal:
            // One application for all the targets; only the first shows the status effect.
            if (perUnit) {
                targets.front()->View->PlayPerUnitVFX(fxPerUnit, true);
            }
            OnSpecialUltimateEnd(value, effectType == AbilityEffectType::Heal, false, false, targets, group);
            return;
        case AbilityEffectType::Stun:
            if (perUnit) {
                targets.front()->View->PlayPerUnitVFX(fxPerUnit, true);
            }
            for (BattleUnitModel* unit : targets) {
                unit->Stun(stunDuration);
            }
            return;
        case AbilityEffectType::Dot:
        case AbilityEffectType::Regen: {
            // One tick series for the effect: each target is hit or healed once a tick.
            if (perUnit) {
                for (BattleUnitModel* unit : targets) {
                    unit->View->PlayPerUnitVFX(fxPerUnit, true);
                }
            }
            const bool heal = effectType == AbilityEffectType::Regen;
            // The series holds its own copy of the targets, and its last tick switches off the
            // visuals turned on above.
            InvokeByTick(
                tickCount, [this, value, heal, targets] { OnUltimateTick(value, heal, targets); },
                [targets, perUnit, fxPerUnit] {
                    if (perUnit) {
                        for (BattleUnitModel* unit : targets) {
                            unit->View->PlayPerUnitVFX(fxPerUnit, false);
                        }
                    }
                });
            return;
        }
        default:
            return;
    }
}

// The first tick has no delay: three ticks come at 0, 1 and 2 times TIME_PER_TICK, and `last` runs
// straight after the third. A count of zero starts nothing, so `last` does not run either.
void BattleUnitModel::InvokeByTick(int tickCount, std::function<void()> tick, std::function<void()> last) {
    for (int i = 0; i < tickCount; ++i) {
        const bool isLast = i == tickCount - 1;
        TimerManager::StartTimer(static_cast<float>(i) * TIME_PER_TICK, *this, [tick, last, isLast] {
            tick();
            if (isLast && last) {
                last();
            }
        });
    }
}

void BattleUnitModel::OnUltimateTick(float value, bool heal, const std::vector<BattleUnitModel*>& units) {
    for (BattleUnitModel* unit : units) {
        if (heal) {
            unit->Heal(value, true);
        } else {
            unit->TakeDamage(this, Damage{DamageType::Normal, value});
        }
    }
}

void BattleUnitModel::OnSpecialUltimateEnd(float value, bool heal, bool shield, bool avoid,
                                           const std::vector<BattleUnitModel*>& units, AbilityGroup group) {
    // This looks at the damage stored before the call, so it has to come ahead of the line that
    // overwrites _damage.
    if (_damage.Value > 0.0f) {
        ReceiveMana(BattleData::Balance().ManaOnDamageDeal, false, false);
    }
    // The Ultimate type matters to TakeDamage: such a hit lands during a pause and cannot be
    // avoided. Normal damage has neither privilege.
    _damage = Damage{group == AbilityGroup::Ultimate ? DamageType::Ultimate : DamageType::Normal, value};
    if (value > 0.0f && !avoid) {
        const AbilityData* ultimate = _abilityComponent->GetAbilityData(AbilityGroup::Ultimate);
        // The shield's duration is K2 of the ultimate's second effect, or zero when there is none.
        const float shieldTime = ultimate != nullptr && ultimate->Effects.size() > 1 ? ultimate->Effects[1].K2 : 0.0f;
        for (BattleUnitModel* unit : units) {
            if (heal) {
                unit->Heal(value, true);
            } else if (shield) {
                const uint32_t generation = unit->Shield(value, true);
                // The timer takes off only the shield it was started for, not a later recast's.
                TimerManager::StartTimer(shieldTime, *unit, [unit, generation] {
                    if (unit->_shieldGeneration == generation && unit->HaveShield()) {
                        unit->RemoveShield();
                    }
                });
            } else {
                unit->TakeDamage(this, _damage);
            }
        }
    }
    // Done even when nobody was hit, so that an ultimate without targets still frees its caster.
    if (group == AbilityGroup::Ultimate) {
        UltimateFinish();
    }
}

void BattleUnitModel::InvisibleUltimate(float factor, float duration) {
    // TakeDamage feeds this factor into its avoidance check until the timer puts it back to 1.
    avoidFactor = factor;
    Invisible = true;
    TimerManager::StartTimer(duration, *this, [this] {
        avoidFactor = 1.0f;
        Invisible = false;
    });
}

// May run more than once for a cast. Only the first call finds the wait flag up, so only that one
// schedules a new turn.
void BattleUnitModel::UltimateFinish() {
    _useUlt = false;
    SetWaitFotUltimateUsage(false);
    _battle.ResumeFromUltimate(*this, nullptr);
}

}  // namespace vh::battle
