/*
 * Passes the health charges for fights and skills to the unit as parameter changes, all through
 * SetUnitEnergy. With the constants at 0 the skill charges arrive as -0.0f, which compares equal
 * to 0.
 */
#include "battle/base_units_stats.h"

#include "school_model/units/unit_model.h"

namespace vh::battle {

void BaseUnitsStats::SetUnitEnergy(UnitModel& unit, UnitParam param, float value) {
    unit.ChangeParam(param, value);
}

void BaseUnitsStats::SetUnitEnergyAfterBattle(UnitModel& unit) {
    SetUnitEnergy(unit, UnitParam::Health, kEnergyBattleCost);
}

void BaseUnitsStats::SetUnitEnergyAfterSkillUse(UnitModel& unit) {
    SetUnitEnergy(unit, UnitParam::Health, -kEnergySkillUseCost);
}

void BaseUnitsStats::SetUnitEnergyAfterSkillApply(UnitModel& unit) {
    SetUnitEnergy(unit, UnitParam::Health, -kEnergyNegativeApplySkillCost);
}

}  // namespace vh::battle
