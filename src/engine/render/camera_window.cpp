/*
 * Registers the component and bounds its size per axis: (1.5, -0.2) becomes (1, 0).
 */
#include "engine/render/camera_window.h"

#include <glm/common.hpp>

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(CameraWindow);

void CameraWindow::SetSize(glm::vec2 size) {
    _size = glm::clamp(size, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace vh
