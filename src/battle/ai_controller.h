#pragma once

#include <vector>

#include "balance/battle/battle_enums.h"
#include "battle/battle_types.h"

namespace vh::battle {

class BattleModel;
class BattleUnitModel;
class IBattleFighter;

/// The fight's rule book for targets and rolls, for both sides.
class AIController final {
public:
    explicit AIController(BattleModel& battleModel) : _battleModel(battleModel) {}

    /// The nearest living melee enemy; with no melee alive, the nearest living enemy; ties go to the later unit.
    [[nodiscard]] BattleUnitModel* GetTarget(const BattleUnitModel& forUnit) const;
    /// The unit's Damage value, × CritMultiplier and Critical when the crit roll succeeds.
    [[nodiscard]] static Damage GetDamage(const IBattleFighter& unit, bool useDMGK);
    /// A draw in [0, 1] strictly below CritChance.
    [[nodiscard]] static bool IsCritTriggered();
    /// `unit` is hit by `target`: avoided (weight round(Avoid × factor)) against not (round(Hit)), in that order.
    [[nodiscard]] static bool IsAttackAvoided(const IBattleFighter& unit, const IBattleFighter& target, float factor);
    /// The units an ability effect reaches; empty for None and when no enemy is found.
    [[nodiscard]] std::vector<BattleUnitModel*> GetAbilityTarget(BattleUnitModel& forUnit, AbilityTarget target) const;

private:
    BattleModel& _battleModel;
};

}  // namespace vh::battle
