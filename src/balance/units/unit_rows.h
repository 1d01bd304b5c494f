#pragma once

#include <cstdint>
#include <vector>

#include "balance/battle/battle_specs_modifiers.h"
#include "balance/import/sheet_marks.h"
#include "core/enums/unit_enums.h"

// The small tables of the units section.

namespace vh {

/// Work factors of one skill level; the row index is the level.
struct UnitProfessions final {
    float Collector = 0.0f;
    float Fighter = 0.0f;
    float Worker = 0.0f;
    float Cook = 0.0f;
    float PointCollector = 0.0f;
    int32_t LevelUpPrice = 0;
    VH_FIELDS(UnitProfessions, Collector, Fighter, Worker, Cook, PointCollector, LevelUpPrice);

    [[nodiscard]] float GetK(UnitParam skill) const;
};

/// How one need parameter changes over time.
struct Need final {
    UnitParam Param = UnitParam::None;
    float Idle = 0.0f;
    float Inc = 0.0f;
    float Time = 0.0f;
    float Threshold = 0.0f;
    VH_FIELDS(Need, Param, Idle, Inc, Time, Threshold);
    VH_FIELD_MARKS(Need, sheet::SkipPrevious("Param"));
};

struct Prestige final {
    int32_t Star = 0;
    int32_t PrestigePrice = 0;
    float PrestigeStarBonus = 0.0f;
    int32_t HardPrice = 0;
    VH_FIELDS(Prestige, Star, PrestigePrice, PrestigeStarBonus, HardPrice);
};

struct AbilityLevelConfig final {
    int32_t Cost = 0;
    float K = 0.0f;
    VH_FIELDS(AbilityLevelConfig, Cost, K);
};

/// Shard prices of the stars of one rarity: Prices[s] is the price of star s, Prices[0] is 0.
struct StarPrice final {
    ::vh::RarityType RarityType = ::vh::RarityType::Common;
    std::vector<int32_t> Prices;
    VH_FIELDS(StarPrice, RarityType, Prices);
    VH_FIELD_MARKS(StarPrice, sheet::Repeat("Prices", 5, true));
};

struct RaritySpecsModifier final {
    RarityType Rarity = RarityType::Common;
    std::vector<float> _specsModifiers;
    float ExperienceK = 0.0f;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(RaritySpecsModifier, Rarity, _specsModifiers, ExperienceK, Modifiers);
    VH_FIELD_MARKS(RaritySpecsModifier, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

struct StarStats final {
    int32_t Star = 0;
    std::vector<float> _specsModifiers;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(StarStats, Star, _specsModifiers, Modifiers);
    VH_FIELD_MARKS(StarStats, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

/// Star weights of generated opponents at one school level (weights of 1 to 5 stars).
struct EnemyStars final {
    int32_t SchoolLevel = 0;
    std::vector<float> Weights;
    VH_FIELDS(EnemyStars, SchoolLevel, Weights);
    VH_FIELD_MARKS(EnemyStars, sheet::Repeat("Weights", 5));
};

/// A row of the global balance's unlocked units.
struct UnlockedUnit final {
    ::vh::UnitType UnitType = ::vh::UnitType::None;
    int32_t Order = 0;
    VH_FIELDS(UnlockedUnit, UnitType, Order);
};

}  // namespace vh
