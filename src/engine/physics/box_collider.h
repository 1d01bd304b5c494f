#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace vh {

/// A box in its node's local space, scaled by the node's world scale: what touches and rays pick. A box whose node
/// (or a parent) has a zero scale on one axis is flat but still hit. The node's render layer is the box's layer.
class BoxCollider final : public ComponentOf<BoxCollider> {
public:
    [[nodiscard]] const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    [[nodiscard]] const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    /// The box's centre in world space.
    [[nodiscard]] glm::vec3 WorldCenter() const;
    /// Half the box's extent along each of its own (world-rotated) axes, in world units.
    [[nodiscard]] glm::vec3 WorldHalfExtents() const;
    /// The eight corners in world space.
    [[nodiscard]] std::array<glm::vec3, 8> WorldCorners() const;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    VH_FIELDS(BoxCollider, _center, _size);
};

}  // namespace vh
