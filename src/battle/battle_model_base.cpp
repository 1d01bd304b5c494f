#include "battle/battle_model_base.h"

#include "base/static_reset.h"

namespace vh {

bool BattleModelBase::IsRun = false;

namespace {

// A fight left running by one game is not running in the next.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleModelBase::IsRun = false; });

}  // namespace

}  // namespace vh
