/*
 * Answers lookups on the parsed units section and completes its tables after parsing. Selectors
 * fall back instead of failing: an unlisted skill has factor 0, an unlisted speed type is normal,
 * and an ability level without a row gives 0. OnParsed also runs the same step on the rows that
 * have one.
 */
#include "balance/units/units_balance.h"

#include "core/tools/random.h"

namespace vh {

float UnitProfessions::GetK(UnitParam skill) const {
    switch (skill) {
        case UnitParam::WorkerSkill:
            return Worker;
        case UnitParam::CollectorSkill:
            return Collector;
        case UnitParam::FighterSkill:
            return Fighter;
        case UnitParam::CookSkill:
            return Cook;
        case UnitParam::PointsCollectorSkill:
            return PointCollector;
        default:
            return 0.0f;
    }
}

float UnitsBalance::WaitTime() const {
    // With limits 2 and 6, a random value of 0.25 gives 3.
    return FreeWaitMin + Random::value() * (FreeWaitMax - FreeWaitMin);
}

float UnitsBalance::GetSpeed(UnitSpeed speedType) const {
    switch (speedType) {
        case UnitSpeed::Fast:
            return SpeedFast;
        case UnitSpeed::Slow:
            return SpeedSlow;
        default:
            return SpeedNormal;
    }
}

int UnitsBalance::GetAbilityCost(int abilityLevel) const {
    return abilityLevel >= 0 && abilityLevel < static_cast<int>(AbilityLevels.size())
               ? AbilityLevels[static_cast<std::size_t>(abilityLevel)].Cost
               : 0;
}

float UnitsBalance::GetAbilityK(int abilityLevel) const {
    return abilityLevel >= 0 && abilityLevel < static_cast<int>(AbilityLevels.size())
               ? AbilityLevels[static_cast<std::size_t>(abilityLevel)].K
               : 0.0f;
}

void UnitsBalance::OnParsed() {
    // The blank row moves the parsed ones up by one, so the first of them becomes Prestige[1]; a
    // second run would shift them again.
    Prestige.insert(Prestige.begin(), ::vh::Prestige{});
    for (auto& prototype : Prototypes) {
        prototype.OnParsed();
    }
    for (auto& row : RarityStats) {
        row.OnParsed();
    }
    for (auto& row : StarStats) {
        row.OnParsed();
    }
}

}  // namespace vh
