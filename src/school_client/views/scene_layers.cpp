#include "school_client/views/scene_layers.h"

#include "engine/scene/node_attributes.h"

namespace vh {

void DefineSceneLayers() {
    NodeAttributes::DefineLayer("ROOMS_LAYER", ROOMS_LAYER);
    NodeAttributes::DefineLayer("ITEMS_LAYER", ITEMS_LAYER);
}

}  // namespace vh
