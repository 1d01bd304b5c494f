/*
 * Registers the three layer names with the engine by index and checks the matching masks at
 * compile time.
 */
#include "school_client/views/scene_layers.h"

#include "engine/scene/node_attributes.h"

namespace vh {

// Each mask is 1 shifted by its index: 1 << 9 is 512.
static_assert(ROOMS_LAYER == 512 && ITEMS_LAYER == 1024 && UI_LAYER == 32);

void DefineSceneLayers() {
    NodeAttributes::DefineLayer("ROOMS_LAYER", ROOMS_LAYER_INDEX);
    NodeAttributes::DefineLayer("ITEMS_LAYER", ITEMS_LAYER_INDEX);
    NodeAttributes::DefineLayer("UI", UI_LAYER_INDEX);
}

}  // namespace vh
