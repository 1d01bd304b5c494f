/*
 * Works out how far and which way a panel must move to leave the screen. The delta and position
 * getters both rest on OffScreenMove, which takes a missing direction from the anchors and returns
 * a side with a distance; the getters then scale that side's unit vector by the distance. The
 * remaining helpers pass their work to the rectangle or to the resource catalogue.
 */
#include "presentation/tools/game_extensions.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/game_resources.h"

namespace vh {

namespace {

constexpr float kPrecision = 1e-6f;

bool EqualTo(float a, float b) {
    return std::abs(a - b) <= kPrecision;
}

}  // namespace

glm::vec2 GameExtensions::ToVec2(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
        default:
            return {0.0f, 0.0f};
    }
}

// The first match wins, in the order left, bottom, right, top. A panel pinned at (1, 0) therefore
// goes Down and one pinned at (1, 1) goes Right.
Direction GameExtensions::GetHideDirection(const RectTransform& rect) {
    const glm::vec2 min = rect.AnchorMin();
    const glm::vec2 max = rect.AnchorMax();
    if (EqualTo(min.x, 0.0f)) {
        // A panel in the lower-left corner goes down rather than left.
        return EqualTo(min.y, min.x) ? Direction::Down : Direction::Left;
    }
    if (EqualTo(min.y, 0.0f)) {
        return Direction::Down;
    }
    if (EqualTo(max.x, 1.0f)) {
        return Direction::Right;
    }
    if (EqualTo(max.y, 1.0f)) {
        return Direction::Up;
    }
    return Direction::None;
}

/// The side the panel leaves by and how far it must go to be off screen.
std::pair<Direction, float> GameExtensions::OffScreenMove(RectTransform& rect, Direction direction) {
    if (direction == Direction::None) {
        direction = GetHideDirection(rect);
    }
    const glm::vec2 size = rect.Size();
    const glm::vec2 anchored = rect.AnchoredPosition();
    // The offset's sign is dropped and the whole size added: an anchored y of -50 with height 200
    // gives 250. A side that is still None takes the horizontal distance, but its zero vector
    // cancels the move.
    const float distance = direction == Direction::Up || direction == Direction::Down ? std::abs(anchored.y) + size.y
                                                                                      : std::abs(anchored.x) + size.x;
    return {direction, distance};
}

glm::vec2 GameExtensions::GetOutOffScreenDelta(RectTransform& rect, Direction direction) {
    const auto [side, distance] = OffScreenMove(rect, direction);
    return ToVec2(side) * distance;
}

glm::vec3 GameExtensions::GetOutOffScreenPos(RectTransform& rect, Direction direction) {
    const auto [side, distance] = OffScreenMove(rect, direction);
    // Counted from the present local position, so read it before the panel moves.
    return rect.GetNode().LocalPosition() + ToVec3(side) * distance;
}

std::shared_ptr<RoomModelPreset> GameExtensions::GetRoomPreset(RoomType roomType) {
    return GameResources::Me().roomPresets.GetRoomPreset(roomType);
}

RectTransform& GameExtensions::SetSize(RectTransform& rect, glm::vec2 size) {
    rect.SetSize(size);
    return rect;
}

RectTransform& GameExtensions::PlaceInRect(RectTransform& rect, RectTransform& target, bool moveBack) {
    // Read before the stretch, because moveBack needs the parent held on entry.
    Node* parent = rect.GetNode().Parent();
    rect.StretchOver(target);
    if (moveBack) {
        rect.SetParentKeepingPlace(parent);
    }
    return rect;
}

}  // namespace vh
