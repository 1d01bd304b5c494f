#pragma once

#include <memory>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/enums/room_enums.h"

namespace vh {

class RectTransform;
class RoomModelPreset;

/// Helpers that the screens share: where a panel leaves the screen, how far it goes, stretching one rectangle over
/// another, and the room presets of the resource catalogue.
struct GameExtensions {
    GameExtensions() = delete;

    /// The unit vector of a side: Up (0, 1), Right (1, 0), Down (0, -1), Left (-1, 0), anything else (0, 0).
    [[nodiscard]] static glm::vec2 ToVec2(Direction direction);
    /// ToVec2 with z = 0.
    [[nodiscard]] static glm::vec3 ToVec3(Direction direction) { return glm::vec3(ToVec2(direction), 0.0f); }
    /// Sets the width, then the height, keeping the anchors.
    static RectTransform& SetSize(RectTransform& rect, glm::vec2 size);
    /// The side a panel leaves the screen by, read from its anchors (the edge it is pinned to); None for a panel
    /// anchored nowhere near an edge.
    [[nodiscard]] static Direction GetHideDirection(const RectTransform& rect);
    /// How far the panel moves to be off screen towards `direction` (None: its hide direction).
    [[nodiscard]] static glm::vec2 GetOutOffScreenDelta(RectTransform& rect, Direction direction = Direction::None);
    /// The local position at which the panel is just off screen towards `direction` (None: its hide direction).
    [[nodiscard]] static glm::vec3 GetOutOffScreenPos(RectTransform& rect, Direction direction = Direction::None);
    /// Makes `rect` cover `target` exactly; with `moveBack` it returns under its own parent, keeping the place.
    static RectTransform& PlaceInRect(RectTransform& rect, RectTransform& target, bool moveBack = true);

    /// The resource catalogue's preset of a room type, or null when it has none.
    [[nodiscard]] static std::shared_ptr<RoomModelPreset> GetRoomPreset(RoomType roomType);

private:
    static std::pair<Direction, float> OffScreenMove(RectTransform& rect, Direction direction);
};

}  // namespace vh
