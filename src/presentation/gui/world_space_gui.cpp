/*
 * Init gives the canvas its camera before the base initialisation runs, and Open runs Init first
 * if that has not happened yet.
 */
#include "presentation/gui/world_space_gui.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "presentation/camera/game_camera.h"

namespace vh {

VH_REGISTER_COMPONENT(WorldSpaceButton);

void WorldSpaceGUI::Init() {
    _canvas = GetNode().GetComponent<Canvas>();
    // Without a canvas only the camera binding is skipped.
    if (Canvas* canvas = _canvas.Get()) {
        canvas->SetCamera(GameCamera::EngineCamera());
    }
    BaseGUI::Init();
}

BaseGUI& WorldSpaceGUI::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    return BaseGUI::Open();
}

}  // namespace vh
