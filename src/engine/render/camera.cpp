/*
 * Combines the node's current world placement with the stored projection fields into one view for
 * a given screen size, so a later move or zoom needs a new call.
 */
#include "engine/render/camera.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(Camera);

CameraView Camera::View(glm::vec2 screenSize) const {
    CameraView view;
    view.position = GetNode().WorldPosition();
    view.rotation = GetNode().WorldRotation();
    view.orthographic = _orthographic;
    view.fovDegrees = _fieldOfView;
    view.orthoSize = _orthographicSize;
    view.nearPlane = _nearPlane;
    view.farPlane = _farPlane;
    view.screenSize = screenSize;
    return view;
}

}  // namespace vh
