/*
 * Picks who an attack or ability reaches and rolls how a hit turns out. Targets come from the two
 * sides held by the battle model, and GetAbilityTarget uses GetTarget for its single-enemy case,
 * so both follow one choice. The damage and avoidance rolls are static and work only from the
 * fighters passed in and the battle balance. Returned unit pointers are borrowed from the sides'
 * own lists.
 */
#include "battle/ai_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "battle/weighted_random.h"
#include "core/tools/random.h"

namespace vh::battle {

namespace {

// The square keeps the order of distances and spares a root. A unit without a view counts as 0
// away, so with no views at all every candidate ties.
float DistanceSquared(const BattleUnitModel& a, const BattleUnitModel& b) {
    if (a.View == nullptr || b.View == nullptr) {
        return 0.0f;
    }
    const FieldPoint p = a.View->GetWorldPosition();
    const FieldPoint q = b.View->GetWorldPosition();
    return (p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y);
}

}  // namespace

BattleUnitModel* AIController::GetTarget(const BattleUnitModel& forUnit) const {
    BattleUnitModel* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    bool meleeFound = false;
    for (const auto& candidate : _battleModel.GetEnemy(forUnit).Units) {
        if (candidate->IsDead()) {
            continue;
        }
        const float distance = DistanceSquared(forUnit, *candidate);
        if (!candidate->IsMelee() && meleeFound) {
            continue;
        }
        // The first living melee unit replaces a ranged one even when it stands farther off. With
        // squared distances ranged 4, melee 25, melee 9, the choice moves from 4 to 25 to 9.
        if (candidate->IsMelee() && !meleeFound) {
            best = candidate.get();
            bestDistance = distance;
            meleeFound = true;
            continue;
        }
        if (distance <= bestDistance) {
            best = candidate.get();
            bestDistance = distance;
        }
    }
    return best;
}

bool AIController::IsCritTriggered() {
    return Random::Range(0.0f, 1.0f) < BattleData::Balance().CritChance;
}

Damage AIController::GetDamage(const IBattleFighter& unit, bool useDMGK) {
    const float multiplier = IsCritTriggered() ? BattleData::Balance().CritMultiplier : 1.0f;
    const float amount = unit.GetBattleValue(BattleSpecs::Damage, useDMGK) * multiplier;
    // The label follows the multiplier, not the roll: with a CritMultiplier of 1 a successful roll
    // is still Normal. A value of 40 at 1.5 gives 60, Critical.
    return Damage{multiplier > 1.0f ? DamageType::Critical : DamageType::Normal, amount};
}

bool AIController::IsAttackAvoided(const IBattleFighter& unit, const IBattleFighter& target, float factor) {
    // Avoid 30 at factor 0.5 against Hit 45 gives the weights 15 and 45.
    const float avoid = std::nearbyint(unit.GetBattleValue(BattleSpecs::Avoid, true) * factor);
    const float hit = std::nearbyint(target.GetBattleValue(BattleSpecs::Hit, true));
    return WeightedRandom::GetElement<bool>({{true, avoid}, {false, hit}});
}

std::vector<BattleUnitModel*> AIController::GetAbilityTarget(BattleUnitModel& forUnit, AbilityTarget target) const {
    std::vector<BattleUnitModel*> units;
    // Takes the whole side, the dead included, so callers of the team targets must expect them.
    auto all = [&units](const BattlePlayerModel& side) {
        for (const auto& unit : side.Units) {
            units.push_back(unit.get());
        }
    };
    BattlePlayerModel& own = _battleModel.GetOwner(forUnit);
    switch (target) {
        case AbilityTarget::None:
            break;
        case AbilityTarget::EnemyTeam:
            all(_battleModel.GetEnemy(forUnit));
            break;
        case AbilityTarget::AllyTeam:
            all(own);
            break;
        case AbilityTarget::Enemy:
            if (BattleUnitModel* enemy = GetTarget(forUnit)) {
                units.push_back(enemy);
            } else {
                Debug::LogError("Target dont found!");
            }
            break;
        case AbilityTarget::Self:
            units.push_back(&forUnit);
            break;
        case AbilityTarget::AllyRandom:
            if (!own.Units.empty()) {
                units.push_back(own.GetUnitRandom(nullptr));
            }
            break;
        case AbilityTarget::AllyMinHP:
        case AbilityTarget::AllyMaxHP: {
            // Only the living: a heal for the dead is lost.
            std::vector<BattleUnitModel*> living;
            for (const auto& unit : own.Units) {
                if (!unit->IsDead()) {
                    living.push_back(unit.get());
                }
            }
            // The sort is stable, so equal health keeps team order: with 50, 20, 20, 50 the
            // minimum is the second unit and the maximum the fourth.
            std::stable_sort(living.begin(), living.end(), [](const BattleUnitModel* a, const BattleUnitModel* b) {
                return a->CurrentHealth() < b->CurrentHealth();
            });
            if (!living.empty()) {
                units.push_back(target == AbilityTarget::AllyMinHP ? living.front() : living.back());
            }
            break;
        }
        default:
            throw std::out_of_range("target");
    }
    return units;
}

}  // namespace vh::battle
