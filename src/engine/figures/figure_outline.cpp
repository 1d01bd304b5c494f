/*
 * Registers FigureOutline with the component registry; the class's accessors are inline.
 */
#include "engine/figures/figure_outline.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(FigureOutline);

}  // namespace vh
