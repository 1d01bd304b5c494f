#pragma once

#include <cstdint>

#include "base/reflection.h"
#include "core/events/event_args.h"

namespace vh {

/// The kinds of full-screen notices; a higher value is served first.
enum class DelayedActionType : int32_t {
    ShowDailyReward = 1,
    ShowOffer = 2,
    Custom = 3,
    ShowRandomTip = 4,
    UnitUpgraded = 5,
    UnitShardsAdded = 6,
    NewUnit = 7,
    ShardsAndNewUnit = 8,
    OkDialog = 9,
    SchoolLevelUp = 10,
    CheckPossibleBattleTeamUnitsUpgrade = 50,
    RunSoftTutorial = 100,
    NewLocation = 1000,
    RestoredAfterBattle = 2000,
    OpenBox = 2001,
};
VH_ENUM(DelayedActionType, ShowDailyReward, ShowOffer, Custom, ShowRandomTip, UnitUpgraded, UnitShardsAdded, NewUnit,
        ShardsAndNewUnit, OkDialog, SchoolLevelUp, CheckPossibleBattleTeamUnitsUpgrade, RunSoftTutorial, NewLocation,
        RestoredAfterBattle, OpenBox);

/// One queued notice: what to show and what it shows. Units travel as handles, results as records.
struct DelayedAction final {
    DelayedActionType Type = DelayedActionType::Custom;
    EventArgs Params;
};

}  // namespace vh
