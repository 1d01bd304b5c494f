/*
 * Converts points between world, view and screen space, with view z as depth. HalfHeightAt sets
 * the projection's scale, and ToView feeds WorldToScreen; ScreenToWorld goes back at a chosen
 * depth and supplies the origin of picking rays.
 */
#include "engine/render/camera_view.h"

#include <cmath>

namespace vh {

float CameraView::HalfHeightAt(float depth) const {
    if (orthographic) {
        return orthoSize;
    }
    // Every projected corner asks for this; the tangent is worked out again only when the field of view changes.
    if (fovDegrees != _tanFor) {
        _tanFor = fovDegrees;
        _tanHalfFov = std::tan(glm::radians(fovDegrees) * 0.5f);
    }
    return depth * _tanHalfFov;
}

glm::vec3 CameraView::ToView(const glm::vec3& world) const {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    return glm::conjugate(rotation) * (world - position);
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world) const { return ViewToScreen(ToView(world)); }

glm::vec3 CameraView::ViewToScreen(const glm::vec3& view) const {
    const float halfHeight = HalfHeightAt(view.z);
    // A perspective view cannot project a point at or behind the camera; the returned z, zero or
    // less, tells the caller that x and y mean nothing.
    if (!orthographic && view.z <= 0.0f) {
        return {0.0f, 0.0f, view.z};
    }
    // With 720 pixels and a half height of 5, one unit covers 72 pixels.
    const float pixelsPerUnit = screenSize.y * 0.5f / halfHeight;
    return {screenSize.x * 0.5f + view.x * pixelsPerUnit, screenSize.y * 0.5f + view.y * pixelsPerUnit, view.z};
}

glm::vec3 CameraView::ScreenToWorld(glm::vec2 screen, float depth) const {
    const float unitsPerPixel = UnitsPerPixelAt(depth);
    const glm::vec3 view{(screen.x - screenSize.x * 0.5f) * unitsPerPixel,
                         (screen.y - screenSize.y * 0.5f) * unitsPerPixel, depth};
    return position + rotation * view;
}

Ray CameraView::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorld(screen, nearPlane);
    if (orthographic) {
        return {origin, glm::normalize(Forward())};
    }
    return {origin, glm::normalize(origin - position)};
}

}  // namespace vh
