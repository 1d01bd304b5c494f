#pragma once

#include "core/framework/model_base.h"

namespace vh {

/// The root of the school: it owns the building, the units and the player's data and steps them.
// TODO(SchoolRoot): the owned models, the school step and the save snapshot.
class MetaModelBase : public GamePlayModelBase {
public:
    /// True while the hard tutorial runs: builds start paused and no emotion bubbles appear.
    [[nodiscard]] virtual bool IsHardTutorial() const { return false; }
};

}  // namespace vh
