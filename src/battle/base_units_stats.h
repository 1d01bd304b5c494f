#pragma once

#include "core/enums/unit_enums.h"

namespace vh {
class UnitModel;
}

namespace vh::battle {

/// What fights and skills cost a student in health. The costs come from the older battle settings, which charge
/// nothing whatever their ranges hold; each charge still goes through the unit, which tells of a change of 0.
class BaseUnitsStats final {
public:
    static constexpr float kEnergyBattleCost = 0.0f;
    static constexpr float kEnergySkillUseCost = 0.0f;
    static constexpr float kEnergyNegativeApplySkillCost = 0.0f;

    static void SetUnitEnergy(UnitModel& unit, UnitParam param, float value);
    /// Charged to every unit of the battle team on the way back from a fight.
    static void SetUnitEnergyAfterBattle(UnitModel& unit);
    static void SetUnitEnergyAfterSkillUse(UnitModel& unit);
    static void SetUnitEnergyAfterSkillApply(UnitModel& unit);
};

}  // namespace vh::battle
