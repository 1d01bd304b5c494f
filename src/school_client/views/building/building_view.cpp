/*
 * Finds or makes the building's view under a root and binds the model to it; the search comes
 * first, so a repeated request gives the existing view.
 */
#include "school_client/views/building/building_view.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/building/building_model.h"

namespace vh {

VH_REGISTER_COMPONENT(BuildingView);

void BuildingView::SetModel(BuildingModel& model) {
    if (InitCellsGUI) {
        InitCellsGUI(GetNode());
    }
    _model = &model;
}

BuildingView* BuildingView::FindOrCreate(Node& root) {
    for (Node* child : root.Children()) {
        // A child already being destroyed is passed over, so the caller gets a fresh view instead
        // of one about to vanish.
        if (auto* view = child->GetComponent<BuildingView>(); view != nullptr && !child->IsDestroying()) {
            return view;
        }
    }
    if (auto* view = Prefabs::CopyPrefab<BuildingView>(&root)) {
        return view;
    }
    // Without the catalogue (a scene built in code) the building is a bare holder.
    return &root.CreateChild("Building").AddComponent<BuildingView>();
}

}  // namespace vh
