#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;
class MetaUnitModel;

/// Carrying a unit under the finger to a room: the copy that swings, the framed target and the drop.
class UnitDraggingComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit UnitDraggingComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// TODO(UnitDragging): the carried copy, the drop target frame, the camera window and the drop itself.
    void StartDraggingUnit(MetaUnitModel& unit) { (void)unit; }
};

}  // namespace vh
