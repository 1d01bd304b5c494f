/*
 * Holds the tables and constants of the units section with the lookups over them. The listed
 * fields are filled first and OnParsed then completes them, so lookups belong after it.
 * UnitPrototype reads Prototypes and Shards through GameBalance, while the methods here use the
 * speeds, wait limits and ability levels.
 */
#pragma once

#include <vector>

#include "balance/data/parsable.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/unit_rows.h"

namespace vh {

/// The units section: prototypes, star prices, spec modifiers by rarity and star, per-level tables, needs, walking
/// speeds.
class UnitsBalance final : public IParsable {
public:
    static constexpr int MAX_STARS = 5;
    static constexpr int MAX_LEVEL = 100;
    static constexpr UnitParam MAIN_SKILL = UnitParam::FighterSkill;

    float ProfK = 0.0f;
    std::vector<UnitProfessions> Professions;
    std::vector<Need> Needs;
    std::vector<int32_t> TrainingDuration;
    // UnitPrototype::Get returns pointers into this vector, so adding or removing elements can
    // leave them dangling.
    std::vector<UnitPrototype> Prototypes;
    // Index 0 is an empty row once OnParsed has run.
    std::vector<::vh::Prestige> Prestige;
    // The index is the ability level, counted from 0.
    std::vector<AbilityLevelConfig> AbilityLevels;
    // Searched by rarity, not by index; the first matching row wins.
    std::vector<StarPrice> Shards;
    std::vector<RaritySpecsModifier> RarityStats;
    std::vector<::vh::StarStats> StarStats;
    std::vector<::vh::EnemyStars> EnemyStars;
    int32_t SkillMaxLevel = 0;
    float SpeedFast = 0.0f;
    float SpeedNormal = 0.0f;
    float SpeedSlow = 0.0f;
    float FreeWaitMin = 0.0f;
    float FreeWaitMax = 0.0f;
    VH_FIELDS(UnitsBalance, ProfK, Professions, Needs, TrainingDuration, Prototypes, Prestige, AbilityLevels, Shards,
              RarityStats, StarStats, EnemyStars, SkillMaxLevel, SpeedFast, SpeedNormal, SpeedSlow, FreeWaitMin,
              FreeWaitMax);
    VH_FIELD_MARKS(UnitsBalance, sheet::ConstantsSheet("Constants"), sheet::SkipPrevious("SkillMaxLevel"));

    /// A new free wait in [FreeWaitMin, FreeWaitMax] on every call.
    [[nodiscard]] float WaitTime() const;
    [[nodiscard]] float GetSpeed(UnitSpeed speedType) const;
    [[nodiscard]] int GetAbilityCost(int abilityLevel) const;
    [[nodiscard]] float GetAbilityK(int abilityLevel) const;
    void OnParsed() override;
};

}  // namespace vh
