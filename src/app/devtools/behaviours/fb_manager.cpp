/*
 * Registers the component; its one operation sits inline in the header.
 */
#include "app/devtools/behaviours/fb_manager.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(FBManager);

}  // namespace vh
