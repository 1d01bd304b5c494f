/*
 * Presents a school unit to the fight as a fighter. Current health lives in the unit's own
 * parameters, so damage and healing in battle change the school's unit directly. Maximum health is
 * computed on each request from the balance and the assault factor, and it caps healing. Traits
 * come from the unit's prototype, with the monster row standing in for some of them when there is
 * none.
 */
#include <algorithm>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_fighter.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh::battle {

// `monster` may be null. It is kept as a plain pointer and not owned, so the row must outlive the
// fighter.
SchoolFighter::SchoolFighter(std::shared_ptr<MetaUnitModelBase> unit, const MonsterPrototype* monster)
    : _unit(std::move(unit)), _monster(monster) {}

// The fight reads the balance's formula itself: the school's unit answers its battle values only for the school.
// An assault attacker's values carry the assault's strength factor.
float SchoolFighter::GetBattleValue(BattleSpecs spec, bool useDmgK) const {
    return BattleData::Balance().GetBattleValue(*_unit, spec, useDmgK) * BattleData::AssaultStatsK(*_unit);
}
float SchoolFighter::Health() const {
    return _unit->Params[UnitParam::Health];
}
float SchoolFighter::MaxHealth() const {
    return GetBattleValue(BattleSpecs::MaxHP, true);
}
bool SchoolFighter::IsDisabled() const {
    return _unit->IsDisabled();
}
void SchoolFighter::TakeDamage(float delta) {
    _unit->TakeDamage(delta);
}
void SchoolFighter::ChangeHealth(float delta) {
    // Losses and zero go through the unit's own ChangeHealth; only gains are handled here, because
    // their cap is the fight's MaxHealth with the assault factor in it.
    if (delta <= 0.0f) {
        _unit->ChangeHealth(delta);
        return;
    }
    // With health 90, maximum 100 and a gain of 30, the unit ends at 100, and HealthChanged
    // receives the full 30 along with the new value.
    const float value = std::min(_unit->Params[UnitParam::Health] + delta, MaxHealth());
    // A disabled unit gets up only if the gain brings it above 0.
    if (_unit->IsDisabled() && value > 0.0f) {
        _unit->SetDisabled(false);
    }
    _unit->Params[UnitParam::Health] = value;
    _unit->HealthChanged(delta, value);
}

// Sets health straight to the maximum and enables the unit, without a HealthChanged call.
void SchoolFighter::FullHeal() {
    _unit->Params[UnitParam::Health] = MaxHealth();
    _unit->SetDisabled(false);
}

void SchoolFighter::SetBattling(bool value) {
    _unit->UpdateFlag(UnitFlag::Battling, value);
}
std::string SchoolFighter::Name() const {
    return _unit->PrototypeName();
}
::vh::UnitType SchoolFighter::Type() const {
    return _unit->UnitType;
}
::vh::UnitClass SchoolFighter::Class() const {
    return _unit->UnitClass;
}
int SchoolFighter::FieldPos() const {
    return _unit->FieldPos;
}

// The prototype decides when there is one, even if a monster row is present; with neither, the
// fighter is not melee.
bool SchoolFighter::IsMelee() const {
    if (const UnitPrototype* prototype = _unit->Prototype()) {
        return prototype->IsMelee;
    }
    return _monster != nullptr && _monster->Melee;
}

// The monster row is not consulted here: without a prototype the delay is 0.
float SchoolFighter::AttackDelay() const {
    const UnitPrototype* prototype = _unit->Prototype();
    return prototype != nullptr ? prototype->AttackDelay : 0.0f;
}

BattleRole SchoolFighter::Role() const {
    if (const UnitPrototype* prototype = _unit->Prototype()) {
        return prototype->Role();
    }
    return _monster != nullptr ? _monster->Role() : BattleRole::Common;
}

int SchoolFighter::Stars() const {
    return _unit->Stars();
}
int SchoolFighter::FighterSkill() const {
    return _unit->Level();
}
float SchoolFighter::GetAbilityK(AbilityGroup group) const {
    return _unit->GetAbilityK(group);
}
std::vector<const AbilityData*> SchoolFighter::Abilities() const {
    return _unit->Abilities();
}

}  // namespace vh::battle
