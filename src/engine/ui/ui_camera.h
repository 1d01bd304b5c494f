#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "engine/ui/ui_rect.h"

namespace vh {

/// What a canvas needs of a camera: projection of world points to screen pixels and rays through screen points.
/// World-space canvases are hit through their camera's ray, so a button on a room is reached under perspective.
// TODO(render cameras): the engine's camera implements this once it lands; tests use a small perspective one.
class UiCamera : public Owned {
public:
    /// A world point in screen pixels (origin bottom left, y up).
    [[nodiscard]] virtual glm::vec2 WorldToScreen(const glm::vec3& world) const = 0;
    /// The ray from the near plane through a screen point.
    [[nodiscard]] virtual UiRay ScreenPointToRay(glm::vec2 screen) const = 0;
};

}  // namespace vh
