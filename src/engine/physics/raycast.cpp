/*
 * Tests rays against boxes with the slab method. All filters the world's boxes by activity and
 * layer, runs Intersect on the rest and sorts the hits; Nearest takes the first of that list, so
 * both follow the same rules.
 */
#include "engine/physics/raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"

namespace vh {

std::optional<float> Raycast::Intersect(const BoxCollider& box, const Ray& ray, float maxDistance) {
    // Work in the box's rotated frame with its scaled half extents, so a zero scale needs no inverse: it just
    // makes that slab infinitely thin.
    const glm::quat rotation = box.GetNode().WorldRotation();
    // The conjugate equals the inverse only for a unit quaternion.
    const glm::quat inverse = glm::conjugate(rotation);
    const glm::vec3 origin = inverse * (ray.origin - box.WorldCenter());
    const glm::vec3 direction = inverse * ray.direction;
    const glm::vec3 half = box.WorldHalfExtents();
    constexpr float kParallel = 1e-9f;
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a direction this small is useless, so a parallel ray either misses the slab
        // or is not limited by it.
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // With half 1, origin -3 and direction 1, the ray enters this slab at 2 and leaves at 4. A
        // negative direction swaps the two.
        float a = (-half[axis] - origin[axis]) / direction[axis];
        float b = (half[axis] - origin[axis]) / direction[axis];
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    // The slabs share no stretch of the ray, or the whole box lies behind its start.
    if (leave < enter || leave < 0.0f) {
        return std::nullopt;
    }
    const float distance = std::max(enter, 0.0f);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

std::vector<RaycastHit> Raycast::All(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
    // A caller can shorten the reach but not extend it past kMaxDistance.
    maxDistance = std::min(maxDistance, kMaxDistance);
    std::vector<RaycastHit> hits;
    for (BoxCollider* box : *world.ObjectsOfType<BoxCollider>()) {
        const uint8_t layer = box->GetNode().Layer();
        // The layer is checked against 32 before the shift, which is undefined for a 32-bit mask
        // from there on.
        if (!box->ActiveAndEnabled() || layer >= 32 || ((layerMask >> layer) & 1u) == 0) {
            continue;
        }
        if (auto distance = Intersect(*box, ray, maxDistance)) {
            hits.push_back({box, &box->GetNode(), ray.At(*distance), *distance});
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Raycast::Nearest(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
    auto hits = All(world, ray, maxDistance, layerMask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

}  // namespace vh
