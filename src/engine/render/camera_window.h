#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace vh {

/// The window of a following camera: a rectangle centred on the view, its size in fractions of the view's width
/// and height, inside which the followed point moves without moving the camera. (0, 0) follows the point exactly;
/// (1, 1) lets it go anywhere on screen. It sits on the node of the `CameraFollow` it belongs to.
class CameraWindow final : public ComponentOf<CameraWindow> {
public:
    [[nodiscard]] glm::vec2 Size() const { return _size; }
    /// Each axis clamped to 0..1: a window wider than the view would let the point leave the screen.
    void SetSize(glm::vec2 size);

private:
    glm::vec2 _size{0.0f};
    VH_FIELDS(CameraWindow, _size);
};

}  // namespace vh
