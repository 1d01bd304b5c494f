#include "school_client/components/missions_component.h"

#include "school_client/model/meta_model.h"

namespace vh {

MissionsComponent::MissionsComponent(MetaModel& model) : MissionsComponentBase(model) {}

}  // namespace vh
