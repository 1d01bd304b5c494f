/*
 * Builds a root node holding the snapshot settings and, on request, the camera that shots are
 * rendered with.
 */
#include "presentation/avatars/snapshots_settings.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::presentation {

VH_REGISTER_COMPONENT(SnapshotsSettings);

SnapshotsSettings& SnapshotSetup::Build(World& world, bool withCamera) const {
    Node& node = world.CreateRoot("SnapshotCamera");
    auto& settings = node.AddComponent<SnapshotsSettings>();
    settings.ObjectImageLayer = ObjectImageLayer;
    settings._snapshotWidth = SnapshotWidth;
    settings._snapshotHeight = SnapshotHeight;
    // Without a camera the reference stays empty, and TakeObjectSnapshot throws on it.
    if (withCamera) {
        Camera& camera = node.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(CameraSize);
        // Zero alpha keeps the area around the figure transparent.
        camera.SetBackground(Color{0.0f, 0.0f, 0.0f, 0.0f});
        // A layer outside 0..31 sees nothing; the shot itself refuses it with its own error.
        camera.SetCullingMask(ObjectImageLayer >= 0 && ObjectImageLayer < 32 ? 1u << ObjectImageLayer : 0u);
        camera.SetDepth(CameraDepth);
        node.SetLocalPosition(CameraPosition);
        // The camera sits on the same node as the settings that refer to it.
        settings._snapshotCamera = &camera;
    }
    return settings;
}

}  // namespace vh::presentation
