#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"

namespace vh {

/// Whether a mission is done once or runs again after its cool-down.
enum class MissionType : int32_t { UniqueEvent = 0, Repeatable = 1 };
VH_ENUM(MissionType, UniqueEvent, Repeatable);

/// One mission the school can send units on.
struct MissionConfig final {
    int32_t Id = 0;
    std::string Name;
    MissionType Type = MissionType::UniqueEvent;
    int32_t SchoolLevel = 0;
    float Duration = 0.0f;
    float Delay = 0.0f;
    int32_t MaxCount = 0;
    int32_t RequiredUnitsCount = 0;
    int32_t RequiredUnitsLevel = 0;
    std::vector<BattleRole> RequiredRoles;
    std::vector<std::string> RequiredPrototypes;
    std::vector<Reward> Rewards;
    VH_FIELDS(MissionConfig, Id, Name, Type, SchoolLevel, Duration, Delay, MaxCount, RequiredUnitsCount,
              RequiredUnitsLevel, RequiredRoles, RequiredPrototypes, Rewards);
    VH_FIELD_MARKS(MissionConfig, sheet::Repeat("Rewards", 3));

    /// What the unit at one position of the group must be: a role (Common asks none), a prototype (empty asks
    /// none) and a level.
    struct Requirement final {
        BattleRole Role = BattleRole::Common;
        std::string Prototype;
        int32_t Level = -1;
    };

    /// The first positions ask for the required prototypes, the next ones for the required roles.
    [[nodiscard]] Requirement GetRequirement(int unitIndex) const {
        if (unitIndex >= RequiredUnitsCount) {
            return {};
        }
        Requirement requirement;
        requirement.Level = RequiredUnitsLevel;
        const int prototypes = static_cast<int>(RequiredPrototypes.size());
        if (unitIndex < prototypes) {
            requirement.Prototype = RequiredPrototypes[static_cast<std::size_t>(unitIndex)];
            return requirement;
        }
        const int role = unitIndex - prototypes;
        if (role >= 0 && role < static_cast<int>(RequiredRoles.size())) {
            requirement.Role = RequiredRoles[static_cast<std::size_t>(role)];
        }
        return requirement;
    }
};

}  // namespace vh
