/*
 * Answers which strong or ultimate ability a unit has in battle and what numbers it gives. The
 * rows come from the unit's MetaUnit; when none is cached, GetAbilityData picks one by stars and
 * fighter skill, and it stays cached until End. Damage, stun and tick queries read that row's
 * effects. IsStrongTriggered rolls for the strong ability and starts its cooldown through
 * PlayKDTimer.
 */
#include "battle/ability_component.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh::battle {

// Null rows stay in the list after this check, so a loop over _unitTypeAbilities must test for
// nullptr.
AbilityComponent::AbilityComponent(BattleUnitModel& unit)
    : _unit(unit), _unitTypeAbilities(unit.MetaUnit->Abilities()) {
    // An ability the unit's prototype names but the balance has no row for leaves a hole in the list; the unit
    // fights on without it, and the content fault is told once, as the unit joins the fight.
    const auto missing = std::ranges::count(_unitTypeAbilities, nullptr);
    if (missing > 0) {
        Debug::LogError(
            fmt::format("AbilityData don't found for {}: {} of its abilities", unit.MetaUnit->Name(), missing));
    }
}

AbilityComponent::~AbilityComponent() {
    End();
}

// Both limits are inclusive: a row with Stars 3 is open to a three-star unit. The list's order is
// kept, and GetAbilityData relies on it by taking the first row.
std::vector<const AbilityData*> AbilityComponent::GetCurrentAbilitiesData(AbilityGroup abilityGroup) const {
    std::vector<const AbilityData*> rows;
    for (const AbilityData* row : _unitTypeAbilities) {
        if (row != nullptr && row->Group == abilityGroup && row->Stars <= _unit.MetaUnit->Stars() &&
            row->ReqFighterSkill <= _unit.MetaUnit->FighterSkill()) {
            rows.push_back(row);
        }
    }
    return rows;
}

const AbilityData* AbilityComponent::GetAbilityData(AbilityGroup abilityGroup) {
    const AbilityData** cache = nullptr;
    if (abilityGroup == AbilityGroup::Strong) {
        cache = &_strongAbilityData;
    } else if (abilityGroup == AbilityGroup::Ultimate) {
        cache = &_ultimateAbilityData;
    } else {
        Debug::LogError(fmt::format("AbilityData don't found, {}", EnumName(abilityGroup)));
        return nullptr;
    }
    // A failed search is not cached, so the next call searches again and can find a row once stars
    // or skill have grown.
    if (*cache == nullptr) {
        const auto rows = GetCurrentAbilitiesData(abilityGroup);
        if (!rows.empty()) {
            *cache = rows.front();
        }
    }
    return *cache;
}

// Leaves the star and fighter skill limits to the caller; IsStrongTriggered applies them to the
// returned row.
const AbilityData* AbilityComponent::GetStrongAbility() {
    if (_strongAbilityData == nullptr) {
        for (const AbilityData* row : _unitTypeAbilities) {
            if (row != nullptr && row->Group == AbilityGroup::Strong) {
                _strongAbilityData = row;
                break;
            }
        }
    }
    return _strongAbilityData;
}

std::pair<AbilityType, float> AbilityComponent::GetCurrentAbilityData(float damage, AbilityGroup abilityGroup,
                                                                      int effectNumber) {
    const AbilityData* ability = GetAbilityData(abilityGroup);
    // Comes before the effect check, so in a tutorial level neither the damage passed in nor
    // effectNumber changes the result.
    if (ability != nullptr && BattleData::IsTutorialLevel()) {
        return {ability->AbilityType, TUTORIAL_ULTIMATE_DAMAGE};
    }
    if (ability == nullptr || effectNumber >= static_cast<int>(ability->Effects.size())) {
        Debug::LogError("Ability data not found!");
        return {AbilityType::None, 2.0f * damage};
    }
    const float factor = _unit.MetaUnit->GetAbilityK(ability->Group);
    // With a factor of 1.5, K1 of 2 and damage of 10 the result is 30; the fallback above would
    // give 20 and type None.
    return {ability->AbilityType, factor * ability->Effects[static_cast<std::size_t>(effectNumber)].K1 * damage};
}

float AbilityComponent::GetStunDuration(int effectNumber, AbilityGroup abilityGroup) {
    const AbilityData* ability = GetAbilityData(abilityGroup);
    if (ability == nullptr || effectNumber >= static_cast<int>(ability->Effects.size())) {
        Debug::LogError("GetSpecialAbilityData is Null!");
        return 0.0f;
    }
    return ability->Effects[static_cast<std::size_t>(effectNumber)].K2;
}

// Reads the same K2 as GetStunDuration and drops the fraction, so 2.9 gives 2.
int AbilityComponent::GetTickCount(int effectNumber, AbilityGroup abilityGroup) {
    return static_cast<int>(GetStunDuration(effectNumber, abilityGroup));
}

std::pair<float, float> AbilityComponent::GetAbilityTickCount() {
    const AbilityData* ability = GetAbilityData(AbilityGroup::Ultimate);
    // Unlike GetStunDuration, a missing ultimate or effect logs no error here; the caller gets the
    // pair 1 and 0.
    if (ability == nullptr || ability->Effects.size() <= ABILITY_EFFECT_INDEX) {
        return {1.0f, 0.0f};
    }
    const EffectData& effect = ability->Effects[ABILITY_EFFECT_INDEX];
    return {effect.K2, effect.K3};
}

// Works on the unit passed in and bypasses the component's cached rows. A factor of 1.2 and K1 of
// 0.5 give 0.6.
float AbilityComponent::GetAbilityModifier(const MetaUnitModelBase& unit, AbilityType abilityType) {
    const AbilityData* ability = unit.GetAbility(abilityType);
    if (ability == nullptr || ABILITY_EFFECT_INDEX >= static_cast<int>(ability->Effects.size())) {
        return 0.0f;
    }
    return unit.GetAbilityK(ability->Group) * ability->Effects[static_cast<std::size_t>(ABILITY_EFFECT_INDEX)].K1;
}

bool AbilityComponent::IsHeal(AbilityType type) {
    return type == AbilityType::Heal || type == AbilityType::Restoration || type == AbilityType::Sandwich;
}

bool AbilityComponent::IsShield(AbilityType type) {
    return type == AbilityType::Shield || type == AbilityType::FireShield;
}

bool AbilityComponent::IsAvoid(AbilityType type) {
    return type == AbilityType::LightningReflex;
}

bool AbilityComponent::IsStrongTriggered() {
    const AbilityData* strong = GetStrongAbility();
    if (strong == nullptr || _unit.MetaUnit->Stars() < strong->Stars ||
        _unit.MetaUnit->FighterSkill() < strong->ReqFighterSkill) {
        return false;
    }
    // A roll equal to the chance still triggers: with a chance of 0.25, 0.25 passes and 0.3 fails.
    // Each true result also starts the cooldown below.
    if (Random::Range(0.0f, 1.0f) > strong->ActivationChance) {
        return false;
    }
    PlayKDTimer(AbilityGroup::Strong);
    return true;
}

void AbilityComponent::PlayKDTimer(AbilityGroup abilityGroup) {
    // Other groups stop here, because GetAbilityData would log an error for them.
    if (abilityGroup != AbilityGroup::Strong && abilityGroup != AbilityGroup::Ultimate) {
        return;
    }
    const AbilityData* ability = GetAbilityData(abilityGroup);
    if (ability == nullptr) {
        return;
    }
    auto& field = abilityGroup == AbilityGroup::Strong ? _strongAbilityTimer : _ultimateAbilityTimer;
    auto& generation = abilityGroup == AbilityGroup::Strong ? _strongGeneration : _ultimateGeneration;
    // If cooldown 1 is restarted as 2, the end of the first finds 2 in the counter and changes
    // nothing.
    const uint32_t mine = ++generation;
    // A restarted cooldown replaces the field; the old timer's end leaves the new one alone.
    field = TimerManager::StartTimer(ability->Cooldown, _unit, [this, abilityGroup, mine] {
        const bool strong = abilityGroup == AbilityGroup::Strong;
        if ((strong ? _strongGeneration : _ultimateGeneration) == mine) {
            (strong ? _strongAbilityTimer : _ultimateAbilityTimer).reset();
        }
    });
}

// Compares owners by address, so a unit counts as its own ally.
bool AbilityComponent::IsAlly(const BattleUnitModel& other) const {
    return &other.Owner() == &_unit.Owner();
}

// Can run more than once, as when the destructor follows an explicit call. The generation counters
// are kept, so an older timer's end cannot clear a cooldown started later.
void AbilityComponent::End() {
    _strongAbilityData = nullptr;
    _ultimateAbilityData = nullptr;
    _strongAbilityTimer.reset();
    _ultimateAbilityTimer.reset();
}

}  // namespace vh::battle
