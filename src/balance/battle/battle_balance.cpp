/*
 * Computes battle values from the section's tables and converts between campaign levels, locations
 * and reward levels. OnParsed has to run once after import and before the queries: it builds the
 * rows' modifiers, shifts the reward tables so that an index equals a level, and derives the
 * running level sums. The level conversions and the reward search then read those sums. Several
 * lookups return pointers into the tables, so a table must not change while a caller holds one.
 */
#include "balance/battle/battle_balance.h"

#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "base/logging/debug.h"

namespace vh {

const std::vector<AbilityGroup> BattleBalance::AbilityGroups = {AbilityGroup::Basic, AbilityGroup::Strong,
                                                                AbilityGroup::Passive, AbilityGroup::Ultimate};
const std::vector<AbilityGroup> BattleBalance::UpdatableAbilities = {AbilityGroup::Ultimate, AbilityGroup::Strong};

float BattleBalance::GetBattleValue(const BattleValueInputs& unit, BattleSpecs spec) const {
    // A missing row counts as 1 and so drops out of the product. A row that is there but lacks the
    // spec gives 0, whatever default is passed, and then only the equipment bonus is left.
    const auto factor = [spec](const BattleSpecsModifiers* modifiers) {
        return modifiers != nullptr ? modifiers->Get(spec, 1.0f) : 1.0f;
    };
    // The level table holds a row for every level a unit can have; a missing one is a content fault.
    const BattleSpecsModifiers& levelRow = LevelBasedSpecs.at(static_cast<std::size_t>(unit.level)).Modifiers;
    const BattleSpecsModifiers* typeRow = nullptr;
    for (const auto& row : ClassBasedCoefficient) {
        if (row.Type == unit.unitType) {
            typeRow = &row.Modifiers;
            break;
        }
    }
    const BattleSpecsModifiers* roleRow = nullptr;
    for (const auto& row : Roles) {
        if (row.Role == unit.role) {
            roleRow = &row.Modifiers;
            break;
        }
    }
    // Without a units section, or without a row for the star count, the star factor stays 1.
    const BattleSpecsModifiers* starRow = nullptr;
    if (const UnitsBalance* units = GameBalance::Units()) {
        for (const auto& row : units->StarStats) {
            if (row.Star == unit.stars) {
                starRow = &row.Modifiers;
                break;
            }
        }
    }
    const float l = factor(&levelRow);
    const float c = factor(typeRow);
    const float r = factor(roleRow);
    const float s = factor(starRow);
    const float q = unit.rarityFactor > 0.0f ? unit.rarityFactor : 1.0f;
    const float d = spec == BattleSpecs::Damage ? unit.dmgK : 1.0f;
    // The nesting fixes the order of the float multiplications; regrouping them can change the
    // rounding and so the result. With l = 10, c = 1.5, r = 2, s = 1, d = 1, q = 1.5 and a bonus
    // of 5, the product grows 15, 30, 30, 30, 45 and the value is 50.
    return unit.equipBonus + q * (d * (s * (r * (c * l))));
}

BattleTarget BattleBalance::GetTargetType(UnitType unitType) const {
    for (const auto& row : ClassBasedCoefficient) {
        if (row.Type == unitType) {
            return row.Target;
        }
    }
    // Unlike the lookups below, which return null, a type without a row is an error here, as there
    // is no neutral target to fall back on.
    throw std::out_of_range("no class coefficient row for a unit type");
}

namespace {
// Returns the first match in table order, so a later duplicate row is never seen, or null when
// nothing matches. The pointer refers to the vector's own element and dangles once the vector
// reallocates or is destroyed.
template <typename Row, typename Key, typename Pred>
const Row* FirstOf(const std::vector<Row>& rows, Pred pred) {
    for (const Row& row : rows) {
        if (pred(row)) {
            return &row;
        }
    }
    return nullptr;
}
}  // namespace

const SkillConfig* BattleBalance::GetSkillConfig(SkillType type) const {
    return FirstOf<SkillConfig, SkillType>(SkillConfigs, [&](const SkillConfig& row) { return row.Type == type; });
}

const ItemConfigOLD* BattleBalance::GetItemData(ItemTypeOLD type) const {
    return FirstOf<ItemConfigOLD, ItemTypeOLD>(ItemConfigs, [&](const ItemConfigOLD& row) { return row.Type == type; });
}

const ConsumableItemData* BattleBalance::GetConsumableItem(ConsumableItemTypeOLD type) const {
    return FirstOf<ConsumableItemData, ConsumableItemTypeOLD>(
        ConsumableItems, [&](const ConsumableItemData& row) { return row.Type == type; });
}

const AbilityData* BattleBalance::GetAbilityData(::vh::AbilityType abilityType) const {
    return FirstOf<AbilityData, int>(Abilities, [&](const AbilityData& row) { return row.AbilityType == abilityType; });
}

const AbilityData* BattleBalance::GetAbilityData(::vh::UnitType unitType, AbilityGroup group) const {
    return FirstOf<AbilityData, int>(
        Abilities, [&](const AbilityData& row) { return row.Group == group && row.UnitType == unitType; });
}

// Keeps table order; the result is empty when the type has no abilities. The pointers are borrowed
// from Abilities.
std::vector<const AbilityData*> BattleBalance::GetAbilitiesData(::vh::UnitType type) const {
    std::vector<const AbilityData*> rows;
    for (const auto& row : Abilities) {
        if (row.UnitType == type) {
            rows.push_back(&row);
        }
    }
    return rows;
}

int BattleBalance::GetLine(int position) {
    if (position >= 0 && position <= 2) {
        return 1;
    }
    return position == 3 || position == 4 ? 0 : -1;
}

float BattleBalance::GetFormationValue(int fieldPosition, BattleSpecs spec) const {
    const int line = GetLine(fieldPosition);
    // Checked before the spec, so a bad position or a table with too few lines throws
    // out_of_range, while an unhandled spec throws invalid_argument.
    if (line < 0 || line >= static_cast<int>(Formation.size())) {
        throw std::out_of_range("no formation row for a field position");
    }
    const BattleFormation& row = Formation[static_cast<std::size_t>(line)];
    switch (spec) {
        case BattleSpecs::Hit:
            return row.Hit;
        case BattleSpecs::Avoid:
            return row.Avoid;
        case BattleSpecs::Cover:
            return row.Cover;
        case BattleSpecs::Crit:
            return row.Crit;
        case BattleSpecs::Double:
            return row.Double;
        case BattleSpecs::Reflect:
            return row.Reflect;
        case BattleSpecs::Initiative:
            return row.Initiative;
        case BattleSpecs::Damage:
            return row.Damage;
        case BattleSpecs::MaxHP:
            return row.MaxHP;
        default:
            throw std::invalid_argument("spec");
    }
}

// Depends on the ratio of the two values alone. Equal initiatives give 1, a ratio of 2 gives 2 /
// 2.5 * 1.5 = 1.2 and a ratio of 0.5 gives 0.75; for positive inputs the result stays below about
// 1.5, so it can exceed 1. The target's initiative must not be 0.
float BattleBalance::ChanceFunction(float sourceInitiative, float targetInitiative) {
    const float r = sourceInitiative / targetInitiative;
    return r / (r + 0.5f) * 1.5f;
}

// Finds the first location whose running sum reaches the level, then subtracts the sum of the
// locations before it. With sums {2, 4}, level 3 gives location 1, level 1, and level 2 still
// gives location 0. A level past the last sum gives {-1, -1}, which callers have to check for.
std::pair<int, int> BattleBalance::GetLocationAndRelativeLevelByAbsolute(int level) const {
    for (std::size_t k = 0; k < LevelsInLocationsSum.size(); ++k) {
        if (LevelsInLocationsSum[k] >= level) {
            return {static_cast<int>(k), k == 0 ? level : level - LevelsInLocationsSum[k - 1]};
        }
    }
    return {-1, -1};
}

int BattleBalance::GetLocationByAbsoluteLevel(int level) const {
    return GetLocationAndRelativeLevelByAbsolute(level).first;
}

int BattleBalance::GetRelativeLevelByAbsolute(int level) const {
    return GetLocationAndRelativeLevelByAbsolute(level).second;
}

// The inverse of the lookup above: with sums {2, 4}, location 1 and level 1 give 1 + 2 = 3.
// Location 0 has no sum before it, hence the early return. A location beyond the table throws, but
// levelInLocation is not checked against the location's size.
int BattleBalance::GetAbsoluteLevel(int location, int levelInLocation) const {
    if (location == 0) {
        return levelInLocation;
    }
    return levelInLocation + LevelsInLocationsSum.at(static_cast<std::size_t>(location - 1));
}

// Levels below currentLevel are searched in PveSubReward, and currentLevel and those above it in
// PveReward. With availableLevelOnly the search ends at currentLevel. The levels come back in
// rising order, each at most once.
std::vector<int> BattleBalance::GetRewardsLevels(int currentLevel, const std::function<bool(const Reward&)>& predicate,
                                                 bool availableLevelOnly) const {
    // A level past a table (a player beyond the last authored level) has no rewards there, rather than failing
    // every screen that asks where an item drops.
    const auto matches = [&](const std::vector<::vh::PveReward>& table, int n) {
        if (n < 0 || n >= static_cast<int>(table.size())) {
            return false;
        }
        for (const Reward& reward : table[static_cast<std::size_t>(n)].Rewards()) {
            if (predicate(reward)) {
                return true;
            }
        }
        return false;
    };
    std::vector<int> levels;
    const auto add = [&](int n) {
        // A reward row past the campaign's last level names a level no map can open: it is reported once and left
        // out, so that no find button or locate popup offers it.
        if (!LevelsInLocationsSum.empty() && n > LevelsInLocationsSum.back()) {
            // insert tells whether the level is new to the set, which limits the log to one
            // message per level. The set is mutable, so this const method still changes the
            // object.
            if (_reportedPastCampaign.insert(n).second) {
                Debug::LogError(fmt::format("Campaign rewards name level {}, past the campaign's last level {}", n,
                                            LevelsInLocationsSum.back()));
            }
            return;
        }
        levels.push_back(n);
    };
    for (int n = 0; n < currentLevel; ++n) {
        if (matches(PveSubReward, n)) {
            add(n);
        }
    }
    if (availableLevelOnly) {
        if (matches(PveReward, currentLevel)) {
            add(currentLevel);
        }
    } else {
        for (int n = currentLevel; n < static_cast<int>(PveReward.size()); ++n) {
            if (matches(PveReward, n)) {
                add(n);
            }
        }
    }
    return levels;
}

void BattleBalance::OnParsed() {
    for (auto& row : LevelBasedSpecs) {
        row.OnParsed();
    }
    for (auto& row : ClassBasedCoefficient) {
        row.OnParsed();
    }
    for (auto& row : Roles) {
        row.OnParsed();
    }
    for (auto& row : PveReward) {
        row.OnParsed();
    }
    for (auto& row : PveSubReward) {
        row.OnParsed();
    }
    for (auto& row : Abilities) {
        row.OnParsed();
    }
    for (auto& row : AssaultReward) {
        row.OnParsed();
    }
    // An empty row in front makes index n the rewards of level n, with nothing at level 0. It goes
    // in on every run, so a second run on the same data would move each reward one level up.
    PveReward.insert(PveReward.begin(), ::vh::PveReward());
    PveSubReward.insert(PveSubReward.begin(), ::vh::PveReward());

    // Goes backwards so that erasing a row does not shift the ones still to be visited.
    for (std::size_t i = PVE.size(); i-- > 0;) {
        if (PVE[i].IsEmpty()) {
            PVE.erase(PVE.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            PVE[i].OnParsed();
        }
    }
    LevelsInLocationsCount.clear();
    LevelsInLocationsSum.clear();
    // Relies on locations first appearing in the order 0, 1, 2 without gaps, because a new
    // location is appended rather than placed at its number. Rows with locations 0, 0, 0, 1, 1
    // give counts {2, 2}, the first row being level 0, and then sums {2, 4}.
    for (const PVEProgress& row : PVE) {
        const int k = row.Location;
        if (k >= 0 && k < static_cast<int>(LevelsInLocationsCount.size())) {
            ++LevelsInLocationsCount[static_cast<std::size_t>(k)];
        } else {
            // Level 0 of location 0 is not one of its levels.
            LevelsInLocationsCount.push_back(k != 0 ? 1 : 0);
        }
    }
    int sum = 0;
    for (const int count : LevelsInLocationsCount) {
        sum += count;
        LevelsInLocationsSum.push_back(sum);
    }
}

}  // namespace vh
