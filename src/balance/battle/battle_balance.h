#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "balance/battle/ability_data.h"
#include "balance/battle/battle_rows.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/parsable.h"
#include "balance/dormant/legacy_battle_rows.h"

namespace vh {

class UnitModel;

/// The plain inputs of the battle value of one spec. The unit model fills them from a unit.
struct BattleValueInputs final {
    int stars = 0;
    int level = 0;
    UnitType unitType = UnitType::None;
    BattleRole role = BattleRole::Common;
    float equipBonus = 0.0f;    ///< the equipment's flat bonus for the spec
    float rarityFactor = 1.0f;  ///< the rarity's factor for the spec; 0 or below counts as 1
    float dmgK = 1.0f;          ///< the prototype's damage factor, or 1 without a prototype
};

/// The battle section: constants of a fight, spec multiplier tables, formation rows, the campaign, abilities.
class BattleBalance final : public IParsable {
public:
    static const std::vector<AbilityGroup> AbilityGroups;
    static const std::vector<AbilityGroup> UpdatableAbilities;

    std::vector<UnitSpecsConfig> Specs;
    std::vector<SkillConfig> SkillConfigs;
    std::vector<ItemConfigOLD> ItemConfigs;
    std::vector<::vh::PveReward> PveReward;
    std::vector<::vh::PveReward> PveSubReward;
    std::vector<BattleAction> BattleActions;
    std::vector<BattleUnitSpecs> LevelBasedSpecs;
    std::vector<BattleCoefficient> ClassBasedCoefficient;
    std::vector<BattleSkillConfig> Skills;
    std::vector<MonsterPrototype> MonsterPrototypes;
    std::vector<PVEProgress> PVE;
    std::vector<BattleRoleStats> Roles;
    std::vector<ConsumableItemData> ConsumableItems;
    std::vector<AbilityData> Abilities;
    std::vector<::vh::PVPNames> PVPNames;
    std::vector<BattleFormation> Formation;
    std::vector<int32_t> LevelsInLocationsCount;
    std::vector<int32_t> LevelsInLocationsSum;
    std::vector<::vh::AssaultReward> AssaultReward;
    std::vector<BattlePortalDifficulty> PortalDifficulty;
    float EZModeK = 0.0f;
    std::string PlayerLeaderName = "Boss_2";
    float RoundTime = 0.0f;
    float StartDelay = 0.0f;
    float StartTutorialDelay = 3.0f;
    float InitiativeFactor = 0.0f;
    float CritChance = 0.0f;
    float CritMultiplier = 0.0f;
    float Hit = 0.0f;
    float Avoid = 0.0f;
    float Cover = 0.0f;
    float Double = 0.0f;
    float Reflect = 0.0f;
    float MaxHP = 0.0f;
    float DMG = 0.0f;
    float SchoolLevelCoeff = 0.0f;
    int32_t CostInTickets = 0;
    int32_t MaxUnitsInTeam = 0;
    int32_t PVPOpenLevel = 0;
    int32_t PVPReRollPrice = 0;
    int32_t LastLocation = 0;
    float ManaOnDamageDeal = 0.0f;
    float ManaOnDamageReceived = 0.0f;
    float ManaOnCriticalReceived = 0.0f;
    float ManaOnAvoid = 0.0f;
    float ManaOnAllyHit = 0.0f;
    float ManaMax = 0.0f;
    int32_t StunTurns = 1;
    float DefeatExpK = 1.0f;
    float DeadExpK = 1.0f;
    float BattleTimeForStar = 0.0f;
    int32_t ReplayBattleAttempts = 0;
    float TimeBetweenAttack = 0.0f;
    float PvpSkillFighterK = 0.0f;
    float PvpSkillFighterDelta = 0.0f;
    float AssaultCooldown = 0.0f;
    int32_t AssaultMaxCount = 0;
    float DefaultAssaultK = 0.0f;
    float MinWinRateK = 0.0f;
    float AssaultRandomK = 0.0f;
    bool AssaultPlayerAutocast = false;
    bool Debug_ResetLevelAllTime = false;
    bool Debug_UnlockAllLevels = false;
    bool Debug_UndeadUnits = false;
    uint8_t Debug_Level = 0;
    int32_t MaxPVEReward = 4;
    VH_FIELDS(BattleBalance, Specs, SkillConfigs, ItemConfigs, PveReward, PveSubReward, BattleActions, LevelBasedSpecs,
              ClassBasedCoefficient, Skills, MonsterPrototypes, PVE, Roles, ConsumableItems, Abilities, PVPNames,
              Formation, LevelsInLocationsCount, LevelsInLocationsSum, AssaultReward, PortalDifficulty, EZModeK,
              PlayerLeaderName, RoundTime, StartDelay, StartTutorialDelay, InitiativeFactor, CritChance, CritMultiplier,
              Hit, Avoid, Cover, Double, Reflect, MaxHP, DMG, SchoolLevelCoeff, CostInTickets, MaxUnitsInTeam,
              PVPOpenLevel, PVPReRollPrice, LastLocation, ManaOnDamageDeal, ManaOnDamageReceived,
              ManaOnCriticalReceived, ManaOnAvoid, ManaOnAllyHit, ManaMax, StunTurns, DefeatExpK, DeadExpK,
              BattleTimeForStar, ReplayBattleAttempts, TimeBetweenAttack, PvpSkillFighterK, PvpSkillFighterDelta,
              AssaultCooldown, AssaultMaxCount, DefaultAssaultK, MinWinRateK, AssaultRandomK, AssaultPlayerAutocast,
              Debug_ResetLevelAllTime, Debug_UnlockAllLevels, Debug_UndeadUnits, Debug_Level, MaxPVEReward);
    VH_FIELD_MARKS(BattleBalance, sheet::ConstantsSheet("Constants"));

    /// E + Q x (D x (S x (R x (C x L)))) in single precision, in exactly this order.
    [[nodiscard]] float GetBattleValue(const BattleValueInputs& unit, BattleSpecs spec) const;
    /// The unit's value of a spec: its stars, level, type, role (the prototype's, else its Role parameter), its
    /// equipment bonus and rarity factor, and the prototype's damage factor for Damage when `useDmgK` holds.
    [[nodiscard]] float GetBattleValue(const UnitModel& unit, BattleSpecs spec, bool useDmgK) const;
    [[nodiscard]] float GetHealthValue(const UnitModel& unit) const {
        return GetBattleValue(unit, BattleSpecs::MaxHP, true);
    }
    [[nodiscard]] BattleTarget GetTargetType(const UnitModel& unit) const;
    [[nodiscard]] float GetFormationValue(const UnitModel& unit, BattleSpecs spec) const;
    [[nodiscard]] BattleTarget GetTargetType(UnitType unitType) const;
    [[nodiscard]] const SkillConfig* GetSkillConfig(SkillType type) const;
    [[nodiscard]] const ItemConfigOLD* GetItemData(ItemTypeOLD type) const;
    [[nodiscard]] const ConsumableItemData* GetConsumableItem(ConsumableItemTypeOLD type) const;
    [[nodiscard]] const AbilityData* GetAbilityData(::vh::AbilityType abilityType) const;
    [[nodiscard]] const AbilityData* GetAbilityData(::vh::UnitType unitType, AbilityGroup group) const;
    [[nodiscard]] std::vector<const AbilityData*> GetAbilitiesData(::vh::UnitType type) const;
    static int GetLine(int position);
    /// The formation factor of a field position's line; fails for specs a formation row has no field for.
    [[nodiscard]] float GetFormationValue(int fieldPosition, BattleSpecs spec) const;
    static float ChanceFunction(float sourceInitiative, float targetInitiative);

    [[nodiscard]] std::pair<int, int> GetLocationAndRelativeLevelByAbsolute(int level) const;
    [[nodiscard]] int GetLocationByAbsoluteLevel(int level) const;
    [[nodiscard]] int GetRelativeLevelByAbsolute(int level) const;
    [[nodiscard]] int GetAbsoluteLevel(int location, int levelInLocation) const;
    [[nodiscard]] std::vector<int> GetRewardsLevels(int currentLevel,
                                                    const std::function<bool(const Reward&)>& predicate,
                                                    bool availableLevelOnly) const;

    void OnParsed() override;

private:
    /// The levels past the campaign that reward rows named and that were reported already.
    mutable std::set<int> _reportedPastCampaign;
};

}  // namespace vh
