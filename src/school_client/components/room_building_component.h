#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;

/// Room building mode: the build menu's cells, placing a new room and the building flag.
class RoomBuildingComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit RoomBuildingComponent(MetaModel& model) : ComponentBaseOf(model) {}
    // TODO(RoomBuilding): the behaviour plugs in here; until then the component holds its slot in the school's order.
};

}  // namespace vh
