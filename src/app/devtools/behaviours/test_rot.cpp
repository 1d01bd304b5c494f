/*
 * Turns the node each frame by the angle of the offset to its target.
 */
#include "app/devtools/behaviours/test_rot.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(testRot);

void testRot::Aim() {
    const Node* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    const glm::vec3 offset = target->WorldPosition() - GetNode().WorldPosition();
    // Offset (0, 2) gives 90 degrees and (-1, 0) gives 180; depth plays no part.
    const float degrees = std::atan2(offset.y, offset.x) * kRadToDeg;
    GetNode().SetWorldRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void testRot::Update(const FrameTime&) {
    Aim();
}

}  // namespace vh
