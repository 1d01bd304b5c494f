#pragma once

#include "school_model/meta/missions_component_base.h"

namespace vh {

class MetaModel;

/// The school's missions, on the rules' missions component.
/// TODO(Missions): the mission start event and the reward grant plug in here.
class MissionsComponent final : public MissionsComponentBase {
public:
    explicit MissionsComponent(MetaModel& model);
};

}  // namespace vh
