#pragma once

#include <glm/vec2.hpp>

#include "core/enums/room_enums.h"

namespace vh {

class RectTransform;

/// Helpers over the UI rectangles that the screens share: where a panel leaves the screen, how far it goes, and
/// stretching one rectangle over another.
struct GameExtensions {
    GameExtensions() = delete;

    /// The unit vector of a side: Up (0, 1), Right (1, 0), Down (0, -1), Left (-1, 0), anything else (0, 0).
    [[nodiscard]] static glm::vec2 ToVec2(Direction direction);
    /// The side a panel leaves the screen by, read from its anchors (the edge it is pinned to); None for a panel
    /// anchored nowhere near an edge.
    [[nodiscard]] static Direction GetHideDirection(const RectTransform& rect);
    /// How far the panel moves to be off screen towards `direction` (None: its hide direction).
    [[nodiscard]] static glm::vec2 GetOutOffScreenDelta(RectTransform& rect, Direction direction = Direction::None);
    /// Makes `rect` cover `target` exactly; with `moveBack` it returns under its own parent, keeping the place.
    static RectTransform& PlaceInRect(RectTransform& rect, RectTransform& target, bool moveBack = true);
};

}  // namespace vh
