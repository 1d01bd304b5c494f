/*
 * Binds the canvas on its own node to the school camera; without a canvas there is nothing to bind
 * and Init still counts as done.
 */
#include "school_client/views/units/unit_world_space_gui.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "presentation/camera/game_camera.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitWorldSpaceGUI);

void UnitWorldSpaceGUI::Init() {
    _canvas = GetNode().GetComponent<Canvas>();
    if (Canvas* canvas = _canvas.Get()) {
        canvas->SetCamera(GameCamera::EngineCamera());
    }
    _initialized = true;
}

}  // namespace vh
