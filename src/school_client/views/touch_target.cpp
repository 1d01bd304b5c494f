/*
 * Registers TouchTarget with the component registry; its logic is in the header.
 */
#include "school_client/views/touch_target.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(TouchTarget);

}  // namespace vh
