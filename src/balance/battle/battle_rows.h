/*
 * Defines the rows that the battle section's tables are made of. The level, class and role rows
 * each supply one factor to BattleBalance::GetBattleValue, which reads their Modifiers. These stay
 * empty until the row's OnParsed has run, which BattleBalance::OnParsed sees to for the tables it
 * holds. The remaining rows are plain values with nothing to derive.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/battle/battle_specs_modifiers.h"
#include "balance/import/sheet_marks.h"

// The spec-multiplier rows and the small rows of the battle section. Every row with `_specsModifiers` reads seven
// cells and builds `Modifiers` from them after import.

namespace vh {

// Has no level field: the row's place in LevelBasedSpecs is the level, so reordering or removing
// rows changes the values of units.
struct BattleUnitSpecs final {
    // Cells are matched to specs by position, in the order of BattleSpecsModifiers::SpecsOrder.
    // Cover, Double and Reflect are not in that order, so these cells never supply them.
    std::vector<float> _specsModifiers;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(BattleUnitSpecs, _specsModifiers, Modifiers);
    // Modifiers is derived from the cells, so it is marked as having no column of its own.
    VH_FIELD_MARKS(BattleUnitSpecs, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    // Replaces the whole set, so running it again gives the same result instead of adding up.
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

// Found by Type, where the first matching row counts. A type without a row gets factor 1 in the
// battle value, but GetTargetType throws for it.
struct BattleCoefficient final {
    UnitType Type = UnitType::None;
    std::vector<float> _specsModifiers;
    BattleTarget Target = BattleTarget::MaxHP;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(BattleCoefficient, Type, _specsModifiers, Target, Modifiers);
    VH_FIELD_MARKS(BattleCoefficient, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

// Found by Role; a role without a row leaves the battle value unchanged.
struct BattleRoleStats final {
    BattleRole Role = BattleRole::Common;
    std::vector<float> _specsModifiers;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(BattleRoleStats, Role, _specsModifiers, Modifiers);
    VH_FIELD_MARKS(BattleRoleStats, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

/// The same layout as a role row; no table holds it.
struct RoleSpecsModifier final {
    BattleRole Role = BattleRole::Common;
    std::vector<float> _specsModifiers;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(RoleSpecsModifier, Role, _specsModifiers, Modifiers);
    VH_FIELD_MARKS(RoleSpecsModifier, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

struct BattleAction final {
    BattleUnitAction unitAction = BattleUnitAction::None;
    float Factor = 0.0f;
    VH_FIELDS(BattleAction, unitAction, Factor);
    VH_FIELD_MARKS(BattleAction, sheet::SkipPrevious("unitAction"));
};

/// Spec factors by battle line; a new row has every factor 1.
struct BattleFormation final {
    // BattleBalance::GetFormationValue picks the row by line number: row 0 serves field positions
    // 3 and 4, row 1 serves positions 0 to 2.
    float Hit = 1.0f;
    float Avoid = 1.0f;
    float Cover = 1.0f;
    float Crit = 1.0f;
    float Double = 1.0f;
    float Reflect = 1.0f;
    float Initiative = 1.0f;
    float MaxHP = 1.0f;
    float Damage = 1.0f;
    float Power = 1.0f;
    VH_FIELDS(BattleFormation, Hit, Avoid, Cover, Crit, Double, Reflect, Initiative, MaxHP, Damage, Power);
};

struct BattlePortalDifficulty final {
    int32_t Id = 0;
    float PowerK = 0.0f;
    uint8_t UnitCount = 0;
    VH_FIELDS(BattlePortalDifficulty, Id, PowerK, UnitCount);
};

}  // namespace vh
