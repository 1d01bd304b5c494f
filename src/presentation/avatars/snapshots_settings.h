#pragma once

#include <glm/glm.hpp>

#include "base/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {
class World;
}

namespace vh::presentation {

/// The set-up of avatar shots, on the snapshot camera's node: the camera, the layer the shot figure goes on and
/// the picture's size.
class SnapshotsSettings final : public ComponentOf<SnapshotsSettings, BaseBehaviour> {
public:
    int ObjectImageLayer = 0;
    Ref<Camera> _snapshotCamera;
    int _snapshotWidth = 256;
    int _snapshotHeight = 256;
    /// A placement for a shot figure: where, turned how far (degrees) and how large. The shot itself reads only
    /// the camera, the layer and the size.
    glm::vec3 _defaultPosition{0.0f, 0.0f, 1.0f};
    glm::vec3 _defaultRotation{0.0f, 0.0f, 0.0f};
    glm::vec3 _defaultScale{1.0f, 1.0f, 1.0f};
    VH_FIELDS(SnapshotsSettings, ObjectImageLayer, _snapshotCamera, _snapshotWidth, _snapshotHeight, _defaultPosition,
              _defaultRotation, _defaultScale);

    [[nodiscard]] Camera* SnapshotCamera() const { return _snapshotCamera.Get(); }
    [[nodiscard]] int SnapshotWidth() const { return _snapshotWidth; }
    [[nodiscard]] int SnapshotHeight() const { return _snapshotHeight; }
    [[nodiscard]] glm::vec3 DefaultPosition() const { return _defaultPosition; }
    [[nodiscard]] glm::vec3 DefaultRotation() const { return _defaultRotation; }
    [[nodiscard]] glm::vec3 DefaultScale() const { return _defaultScale; }
};

/// The avatar snapshot set-up as the resource catalogue describes it: the shot's layer and size, and how the
/// snapshot camera frames a figure. It is the one description of the shot; whoever shoots builds its camera from it.
struct SnapshotSetup {
    int ObjectImageLayer = 0;
    int SnapshotWidth = 256;
    int SnapshotHeight = 256;
    /// Half the height the orthographic camera sees, in world units.
    float CameraSize = 1.0f;
    glm::vec3 CameraPosition{0.0f, 0.0f, -10.0f};
    /// Draw order among cameras: below the scene's own, so a shot never covers the screen.
    int CameraDepth = -10;

    /// A root "SnapshotCamera" with the settings and, when asked, the camera they name: orthographic, clear
    /// background, seeing only the shot layer. Without the camera a shot fails as it should.
    SnapshotsSettings& Build(World& world, bool withCamera = true) const;
};

}  // namespace vh::presentation
