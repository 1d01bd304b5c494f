#pragma once

#include <glm/vec3.hpp>

#include "presentation/camera/s_rect.h"

namespace vh {

/// x into [XMin, XMax] and y into [YMin, YMax]: below the minimum gives the minimum, otherwise above the maximum
/// gives the maximum; z unchanged.
[[nodiscard]] inline glm::vec3 ClampRect(glm::vec3 position, const SRect& rect) {
    if (position.x < rect.XMin()) {
        position.x = rect.XMin();
    } else if (position.x > rect.XMax()) {
        position.x = rect.XMax();
    }
    if (position.y < rect.YMin()) {
        position.y = rect.YMin();
    } else if (position.y > rect.YMax()) {
        position.y = rect.YMax();
    }
    return position;
}

}  // namespace vh
