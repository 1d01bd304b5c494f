#pragma once

#include <map>
#include <vector>

#include "balance/units/unit_rows.h"
#include "core/enums/unit_enums.h"

namespace vh {

class MetaUnitModelBase;
class RoomModelBase;

/// The balance numbers that apply to a unit in its current job room: its training, its work and its needs.
class CachedUnitBalance final {
public:
    CachedUnitBalance() = default;
    /// Built for the unit in its job room; clears or sets the unit's LevelCapReached on the way.
    CachedUnitBalance(MetaUnitModelBase& unit, const RoomModelBase* jobRoom);

    std::map<UnitParam, float> MaxNeedsValues;
    std::map<UnitParam, float> NeedsTresholds;
    std::map<UnitParam, float> AbilityK;
    int NextLevelExp = 0;
    int TrainingRoomLevelCap = 0;
    int TrainingLevelCap = 0;
    bool PauseRoomAction = false;
    UnitParam TrainingSkillExp = UnitParam::None;
    UnitParam TrainingSkill = UnitParam::None;
    int TrainingSkillLevel = 0;
    UnitParam WorkingSkill = UnitParam::None;
    float WorkerFactor = 0.0f;
    float ExperienceK = 1.0f;
    std::vector<Need> Needs;
    bool Built = false;

    /// ExperienceK × the experience table at `level`, as a float (the exact need of that level).
    [[nodiscard]] float ExpNeed(int level) const;
};

}  // namespace vh
