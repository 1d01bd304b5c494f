#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/camera_view.h"

namespace vh {

class BoxCollider;
class Node;
class World;

/// Where a ray met a box.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

/// Rays against the boxes of the world. Only boxes of active nodes on the mask's layers count.
class Raycast final {
public:
    /// Rays stop this far: touches never pick what lies beyond.
    static constexpr float kMaxDistance = 100.0f;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    /// The nearest hit, if any.
    static std::optional<RaycastHit> Nearest(World& world, const Ray& ray, float maxDistance = kMaxDistance,
                                             uint32_t layerMask = kAllLayers);
    /// Every hit, nearest first; equal distances keep tree order.
    static std::vector<RaycastHit> All(World& world, const Ray& ray, float maxDistance = kMaxDistance,
                                       uint32_t layerMask = kAllLayers);
    /// The distance along the ray to one box, if it is hit within maxDistance. A ray starting inside hits at 0.
    static std::optional<float> Intersect(const BoxCollider& box, const Ray& ray, float maxDistance = kMaxDistance);
};

}  // namespace vh
