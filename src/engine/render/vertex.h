#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "base/reflection.h"
#include "engine/render/color.h"

namespace vh {

/// How a batch mixes into what is already drawn.
enum class BlendMode : uint8_t {
    Alpha,     ///< the usual "over" with straight alpha
    Additive,  ///< adds light: glows, sparks
    /// "over" for a picture with no see-through pixel: at full vertex alpha it replaces what is under it, which a
    /// software rasteriser does without reading the target; drawers choose it for such sprites themselves.
    Opaque,
};
VH_ENUM(BlendMode, Alpha, Additive, Opaque);

/// One corner of a triangle as it is submitted: a screen position in pixels (origin at the bottom left, y up), a
/// colour that multiplies the texture, and texture coordinates 0..1 (v = 0 at the top of the image, as stored).
struct Vertex {
    glm::vec2 position{0.0f};
    Color32 color{};
    glm::vec2 uv{0.0f};
};

/// An axis-aligned rectangle: origin and size. Screen rectangles use the bottom-left origin.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float Right() const { return x + width; }
    [[nodiscard]] constexpr float Top() const { return y + height; }
    [[nodiscard]] constexpr bool Empty() const { return width <= 0.0f || height <= 0.0f; }
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    [[nodiscard]] Rect Intersect(const Rect& other) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vh
