#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace vh {

/// An axis-aligned rectangle by its corners; in screen pixels the origin is at the bottom left and y goes up.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static UiRect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    [[nodiscard]] glm::vec2 Size() const { return max - min; }
    [[nodiscard]] glm::vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] float Width() const { return max.x - min.x; }
    [[nodiscard]] float Height() const { return max.y - min.y; }
    [[nodiscard]] bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] UiRect Intersect(const UiRect& other) const {
        UiRect result{glm::max(min, other.min), glm::min(max, other.max)};
        result.max = glm::max(result.max, result.min);  // No negative sizes: an empty overlap stays empty.
        return result;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace vh
