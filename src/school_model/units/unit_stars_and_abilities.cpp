// A school unit's stars, bought with shards, and its ability levels, bought with skill points.

#include "balance/data/game_balance.h"
#include "school_model/tools/enum_tools.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

ShardsProgressResult MetaUnitModelBase::GetStarProgress() const {
    const int shards = GetParamInt(UnitParam::Shards);
    // Without a prototype no star can be priced: the progress stays short of the next star.
    return Prototype() != nullptr ? Prototype()->GetShardsProgress(shards, Stars()) : ShardsProgressResult(0, 1);
}

bool MetaUnitModelBase::CanUpgradeStars() const {
    // Five stars is the top: a unit with 4 can still rise, one with 5 cannot, however many shards
    // it holds.
    return Prototype() != nullptr && Stars() <= 4 && GetStarProgress().Relative >= 1.0f;
}

bool MetaUnitModelBase::UpgradeStars() {
    if (!CanUpgradeStars()) {
        return false;
    }
    // Taken before the star is added, because the price depends on the current star. Shards beyond
    // the price are kept: with Current 35 and Needs 30, 5 remain.
    const ShardsProgressResult progress = GetStarProgress();
    Params[UnitParam::StarsLevel] += 1.0f;
    Params[UnitParam::Shards] = static_cast<float>(progress.Current - progress.Needs);
    // Read before UpdateCachedData so that missing health carries over. With a maximum of 100,
    // health of 70 and a new maximum of 120, the unit ends at 90.
    const float oldMax = MaxHealth();
    const float oldHealth = Params[UnitParam::Health];
    UpdateCachedData();
    Params[UnitParam::Health] = MaxHealth() - (oldMax - oldHealth);
    return true;
}

float MetaUnitModelBase::GetAbilityK(AbilityGroup group) const {
    const auto found = CachedBalance.AbilityK.find(EnumTools::ToUnitParam(group));
    // A group without a cached entry gives 0.
    return found != CachedBalance.AbilityK.end() ? found->second : 0.0f;
}

float MetaUnitModelBase::GetAbilityK(::vh::AbilityType type) const {
    const ::vh::AbilityData* ability = GetAbility(type);
    return ability != nullptr ? GetAbilityK(ability->Group) : 0.0f;
}

MetaUnitModelBase::AbilityUpgradeInfo MetaUnitModelBase::GetAbilityUpgradeInfo(AbilityGroup group, int step) const {
    const int points = GameData != nullptr ? GameData->GetCurrency(CurrencyType::SkillPoints) : 0;
    return GetAbilityUpgradeInfo(GetAbility(group), points, step);
}

MetaUnitModelBase::AbilityUpgradeInfo MetaUnitModelBase::GetAbilityUpgradeInfo(const ::vh::AbilityData* data,
                                                                               int currentSkillPoints, int step) const {
    AbilityUpgradeInfo info;
    if (data == nullptr) {
        info.Error = AbilityUpgradeError::Error;
        return info;
    }
    // The level aimed at: an ability at level 3 with step 1 targets level 4, and the cost is
    // looked up for 4.
    const int target = step + GetParamInt(EnumTools::ToUnitParam(data->Group));
    const UnitsBalance* units = GameBalance::Units();
    const int cost = units != nullptr ? units->GetAbilityCost(target) : 0;
    int points = currentSkillPoints;
    // A negative amount means the caller has not read the currency. It is fetched only when the
    // checks reach the price, and stored in points for the flag set at the end.
    const auto skillPoints = [&] {
        if (points < 0) {
            points = GameData != nullptr ? GameData->GetCurrency(CurrencyType::SkillPoints) : 0;
        }
        return points;
    };
    // The first failing check decides the error, so a unit without a room reports Error even if
    // its stars or points are short as well.
    if (CurrentRoom() == nullptr) {
        info.Error = AbilityUpgradeError::Error;
    } else if (Stars() < data->Stars) {
        info.Error = AbilityUpgradeError::LockedByStar;
    } else if (target > UnitsBalance::MAX_LEVEL) {
        info.Error = AbilityUpgradeError::MaxLevelReached;
    } else if (Level() < target) {
        info.Error = AbilityUpgradeError::FighterSkillCap;
    } else if (skillPoints() < cost) {
        // Ultimate abilities can be upgraded during the tutorial. The other groups need it
        // finished, and count as locked when there is no GameData.
        info.Error = AbilityUpgradeError::NotEnoughSkillPoints;
    } else if (data->Group == AbilityGroup::Ultimate || (GameData != nullptr && GameData->TutorialIsFinished())) {
        info.Error = AbilityUpgradeError::None;
    } else {
        info.Error = AbilityUpgradeError::LockedInTutorial;
    }
    info.Ability = data->AbilityType;
    info.AbilityData = data;
    info.Cost = cost;
    info.CurrentLevel = target - 1;
    info.MaxLevel = Level();
    info.NotEnoughSkillPoints = points < cost;  // the value passed in when the points were never fetched
    return info;
}

bool MetaUnitModelBase::UpgradeAbility(AbilityGroup group) {
    const AbilityUpgradeInfo info = GetAbilityUpgradeInfo(group, 1);
    // GameData needs its own test: an Ultimate ability that costs 0 passes all checks without it.
    if (info.Error != AbilityUpgradeError::None || GameData == nullptr) {
        return false;
    }
    Params[EnumTools::ToUnitParam(group)] += 1.0f;
    GameData->SpendCurrency(CurrencyType::SkillPoints, info.Cost);
    UpdateCachedData();
    return true;
}

int MetaUnitModelBase::GetPossibleAbilitiesUpgradesCount() const {
    int count = 0;
    for (const ::vh::AbilityData* ability : Abilities()) {
        // Each ability is checked against the full balance, not against what the others would
        // leave: with 10 points and two abilities costing 8 each, both count. Passing -1 puts off
        // reading the currency, and null entries come back as errors.
        const AbilityUpgradeInfo info = GetAbilityUpgradeInfo(ability, -1, 1);
        if (info.Error == AbilityUpgradeError::None && info.Cost > 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace vh
