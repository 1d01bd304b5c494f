#pragma once

#include <glm/glm.hpp>

#include "base/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace vh::presentation {

/// The set-up of avatar shots, on the snapshot camera's node: the camera, the layer the shot figure goes on and
/// the picture's size.
class SnapshotsSettings final : public ComponentOf<SnapshotsSettings> {
public:
    int ObjectImageLayer = 0;
    Ref<Camera> _snapshotCamera;
    int _snapshotWidth = 256;
    int _snapshotHeight = 256;
    glm::vec3 _defaultPosition{0.0f, 0.0f, 1.0f};
    VH_FIELDS(SnapshotsSettings, ObjectImageLayer, _snapshotCamera, _snapshotWidth, _snapshotHeight, _defaultPosition);
};

}  // namespace vh::presentation
