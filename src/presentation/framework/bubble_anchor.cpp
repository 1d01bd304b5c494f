/*
 * Registers the bubble anchor as a scene component; its behaviour is all inline.
 */
#include "presentation/framework/bubble_anchor.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(BubbleAnchor);

}  // namespace vh
