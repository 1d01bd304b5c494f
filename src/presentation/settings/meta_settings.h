#pragma once

#include <glm/vec2.hpp>

#include "base/reflection.h"
#include "presentation/settings/base_settings_asset.h"

namespace vh {

/// The school scene's tuning: the world size of a grid cell and the times and distances of the camera, the
/// gestures and unit dragging.
class MetaSettings final : public BaseSettingsAsset {
public:
    /// The depth offset of the building decoration while the halls are shown.
    static constexpr float ROOM_DEPTH = 1.8f;

    glm::vec2 cellSize{1.3f, 1.96f};
    float scrollK = 0.0f;
    float clickTime = 0.1f;
    float pickupTime = 0.1f;
    float zoomTime = 0.3f;
    float zoomOffset = 1.0f;
    bool animatedZoom = true;
    float unitDragSmoothness = 0.2f;
    glm::vec2 unitDragCamWindow{0.7f, 0.6f};
    int viewRoomsHeight = 5;
    VH_FIELDS(MetaSettings, cellSize, scrollK, clickTime, pickupTime, zoomTime, zoomOffset, animatedZoom,
              unitDragSmoothness, unitDragCamWindow, viewRoomsHeight);

    /// The delay before a picked-up unit's drag container scales.
    [[nodiscard]] float DragContainerScaleDelay() const { return clickTime - pickupTime; }
    /// The camera's depth target for the halls view.
    [[nodiscard]] static float GetZ(bool showingHalls) { return showingHalls ? ROOM_DEPTH : 0.0f; }
};

}  // namespace vh
