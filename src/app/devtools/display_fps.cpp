/*
 * Registers the DisplayFPS component with the engine's scene component registry.
 */
#include "app/devtools/display_fps.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(DisplayFPS);

}  // namespace vh
