/*
 * Takes a snapshot of the balance numbers for one unit in one job room, filling needs and ability
 * factors first, then the experience factor, then the work or training part. The steps build on
 * each other: ExpNeed multiplies by ExperienceK, so the rarity row has to be read before a level's
 * need is computed. The snapshot does not follow later changes, so its owner builds a new one when
 * the unit or room changes.
 */
#include "school_model/units/cached_unit_balance.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "school_model/tools/enum_tools.h"
#include "school_model/building/room_model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

float CachedUnitBalance::ExpNeed(int level) const {
    const UnitsBalance* units = GameBalance::Units();
    // A level outside the table needs 0 experience, so callers cannot take 0 as a real
    // requirement.
    if (units == nullptr || level < 0 || level >= static_cast<int>(units->TrainingDuration.size())) {
        return 0.0f;
    }
    return ExperienceK * static_cast<float>(units->TrainingDuration[static_cast<std::size_t>(level)]);
}

CachedUnitBalance::CachedUnitBalance(MetaUnitModelBase& unit, const RoomModelBase* jobRoom) : Built(true) {
    const UnitsBalance* units = GameBalance::Units();
    if (units != nullptr) {
        Needs = units->Needs;
    }
    MaxNeedsValues[UnitParam::Health] = unit.MaxHealth();
    for (const Need& need : Needs) {
        NeedsTresholds[need.Param] = need.Threshold;
    }
    for (const UnitParam key : {UnitParam::BasicAbilityLevel, UnitParam::StrongAbilityLevel,
                                UnitParam::PassiveAbilityLevel, UnitParam::UltimateAbilityLevel}) {
        AbilityK[key] = units != nullptr ? units->GetAbilityK(unit.GetParamInt(key)) : 0.0f;
    }
    const RoomPurpose* purpose = jobRoom != nullptr ? jobRoom->Purpose() : nullptr;
    // Outside a training room no cap applies, so a flag left from earlier training is dropped; for
    // a trained skill the comparison at the end decides it.
    if (purpose == nullptr || purpose->PurposeType() != RoomPurposeType::Trains) {
        unit.ClearFlag(UnitFlag::LevelCapReached);
    }
    if (const UnitPrototype* prototype = unit.Prototype(); prototype != nullptr && units != nullptr) {
        const auto row = std::ranges::find(units->RarityStats, prototype->Rarity, &RaritySpecsModifier::Rarity);
        if (row != units->RarityStats.end()) {
            ExperienceK = row->ExperienceK;
        }
    }
    const int level = unit.GetParamInt(UnitParam::FighterSkill);
    // This is the default target, taken from the fighter skill and truncated: at level 4 it reads
    // table entry 5. A trained skill replaces it below.
    NextLevelExp = level <= 99 ? static_cast<int>(ExpNeed(level + 1)) : 0;
    if (purpose == nullptr) {
        return;
    }
    PauseRoomAction = !jobRoom->IsReady();
    WorkingSkill = purpose->Uses;
    TrainingSkill = purpose->Trains;
    if (WorkingSkill != UnitParam::None) {
        if (units != nullptr && !units->Professions.empty()) {
            // The skill picks a row and is held inside the table: with 10 rows, skill 12 uses row
            // 9 and skill -1 uses row 0. The check for an empty table keeps the clamp's upper
            // bound from falling below its lower one.
            const int skill = std::clamp(unit.GetParamInt(WorkingSkill), 0,
                                         static_cast<int>(units->Professions.size()) - 1);
            WorkerFactor = units->Professions[static_cast<std::size_t>(skill)].GetK(WorkingSkill);
        }
        return;
    }
    if (TrainingSkill == UnitParam::None || TrainingSkill == UnitParam::AbilityFlag) {
        return;
    }
    TrainingSkillExp = EnumTools::ToExpParam(TrainingSkill);
    TrainingSkillLevel = unit.GetParamInt(TrainingSkill);
    const BuildingBalance* building = GameBalance::Building();
    // Without building balance the cap is 0, so a skill at level 0 already counts as capped.
    const int cap = building != nullptr ? building->GetCustomValue(jobRoom->Type(), jobRoom->Level()) : 0;
    TrainingRoomLevelCap = cap;
    TrainingLevelCap = cap;
    if (TrainingSkillLevel < cap) {
        NextLevelExp = static_cast<int>(ExpNeed(TrainingSkillLevel + 1));
        unit.ClearFlag(UnitFlag::LevelCapReached);
    } else {
        unit.SetFlag(UnitFlag::LevelCapReached);
    }
}

}  // namespace vh
