#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <optional>

#include "engine/render/vertex.h"

namespace vh {

/// A ray in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] glm::vec3 At(float distance) const { return origin + direction * distance; }
};

/// The maths of one camera, apart from any node: where it stands, how it looks, and the screen it maps to.
///
/// World x is right, y up, z away from the camera (the camera looks along its local +z). Screen pixels have their
/// origin at the bottom left, y up. Perspective uses a vertical field of view in degrees; orthographic uses
/// `orthoSize`, half the visible height in world units. View depth is the distance along the camera's forward axis.
struct CameraView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float fovDegrees = 60.0f;
    float orthoSize = 5.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec2 screenSize{1280.0f, 720.0f};

    [[nodiscard]] glm::vec3 Right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }
    [[nodiscard]] glm::vec3 Up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    [[nodiscard]] glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

    /// Half the visible height in world units at a view depth (constant when orthographic).
    [[nodiscard]] float HalfHeightAt(float depth) const;
    /// World units per screen pixel at a view depth.
    [[nodiscard]] float UnitsPerPixelAt(float depth) const { return HalfHeightAt(depth) / (screenSize.y * 0.5f); }

    /// The point in camera space: x right, y up, z the view depth.
    [[nodiscard]] glm::vec3 ToView(const glm::vec3& world) const;
    /// Screen x and y in pixels and the view depth as z. A point at or behind the camera's eye (depth <= 0 under
    /// perspective) has no screen position; the x and y given for it are meaningless, so check z first.
    [[nodiscard]] glm::vec3 WorldToScreen(const glm::vec3& world) const;
    /// The same for a point already in camera space (as ToView gives it).
    [[nodiscard]] glm::vec3 ViewToScreen(const glm::vec3& view) const;
    /// The world point at a screen position and a view depth.
    [[nodiscard]] glm::vec3 ScreenToWorld(glm::vec2 screen, float depth) const;
    /// The ray through a screen point, starting on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;
    /// Whether a view depth lies between the near and far planes.
    [[nodiscard]] bool InDepthRange(float depth) const { return depth >= nearPlane && depth <= farPlane; }

    // The half field of view's tangent, kept for the field of view it was worked out for (NaN: none yet).
    mutable float _tanFor = std::numeric_limits<float>::quiet_NaN();
    mutable float _tanHalfFov = 0.0f;
};

}  // namespace vh
