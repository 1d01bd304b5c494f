#pragma once

#include "core/framework/model_base.h"

namespace vh {

/// The base of the battle's model; IsRun tells everyone else whether a fight is running.
class BattleModelBase : public GamePlayModelBase {
public:
    static bool IsRun;
};

}  // namespace vh
