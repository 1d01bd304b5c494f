/*
 * Turns a box given in its node's local space into the world-space centre, half extents and
 * corners, computed from the node afresh on each call.
 */
#include "engine/physics/box_collider.h"

#include <array>
#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(BoxCollider);

glm::vec3 BoxCollider::WorldCenter() const {
    return GetNode().TransformPoint(_center);
}

glm::vec3 BoxCollider::WorldHalfExtents() const {
    // A mirrored (negative) scale would give negative extents without the abs.
    return glm::abs(GetNode().LossyScale() * _size) * 0.5f;
}

std::array<glm::vec3, 8> BoxCollider::WorldCorners() const {
    std::array<glm::vec3, 8> corners{};
    const glm::vec3 half = _size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 gives (+1, -1, +1).
        const glm::vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[static_cast<std::size_t>(i)] = GetNode().TransformPoint(_center + half * sign);
    }
    return corners;
}

}  // namespace vh
