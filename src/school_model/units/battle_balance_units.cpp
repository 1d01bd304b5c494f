// The battle balance's forms that read a unit of the school model.

#include "balance/battle/battle_balance.h"
#include "balance/units/unit_prototype.h"
#include "school_model/units/unit_model.h"

namespace vh {

// Copies what the formula needs out of the unit and passes it to the overload that takes plain
// inputs, so the calculation there works without a unit model.
float BattleBalance::GetBattleValue(const UnitModel& unit, BattleSpecs spec, bool useDmgK) const {
    const UnitPrototype* prototype = unit.Prototype();
    BattleValueInputs inputs;
    inputs.stars = unit.Stars();
    inputs.level = unit.Level();
    inputs.unitType = unit.UnitType;
    // A unit without a prototype falls back to the role stored in its own parameters.
    inputs.role = prototype != nullptr ? prototype->Role() : static_cast<BattleRole>(unit.GetParamInt(UnitParam::Role));
    inputs.equipBonus = unit.GetSpecModifierForEquip(spec);
    inputs.rarityFactor = unit.GetSpecModifierForRarity(spec);
    // The factor is 1 unless the caller asks for it and a prototype exists to supply it.
    inputs.dmgK = useDmgK && prototype != nullptr ? prototype->DMGK : 1.0f;
    return GetBattleValue(inputs, spec);
}

BattleTarget BattleBalance::GetTargetType(const UnitModel& unit) const {
    return GetTargetType(unit.UnitType);
}

float BattleBalance::GetFormationValue(const UnitModel& unit, BattleSpecs spec) const {
    return GetFormationValue(unit.FieldPos, spec);
}

}  // namespace vh
