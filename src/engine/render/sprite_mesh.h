#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "base/reflection.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace vh {

/// How a sprite fills the rectangle it is drawn in.
enum class SpriteDrawMode : uint8_t {
    Simple,  ///< stretched whole
    Sliced,  ///< nine-slice: corners keep their size, edges and centre stretch
};
VH_ENUM(SpriteDrawMode, Simple, Sliced);

/// How much of a sprite shows, for bars and timers.
enum class FillMethod : uint8_t {
    None,
    Horizontal,  ///< from the left (or the right when reversed)
    Vertical,    ///< from the bottom (or the top when reversed)
    Radial,      ///< clockwise from the top (anticlockwise when reversed), round the centre
};
VH_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// The shape to build: a rectangle in some local space and how the sprite covers it.
struct SpriteShape {
    glm::vec2 origin{0.0f};  ///< bottom-left corner of the rectangle
    glm::vec2 size{1.0f};
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// Local units per sprite pixel, to size nine-slice borders (world: 0.01; a UI canvas: its pixel scale).
    float unitsPerPixel = 1.0f / Sprite::kPixelsPerUnit;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    bool fillReversed = false;
};

/// One corner of a sprite mesh in the shape's local space, with its texture coordinates on the atlas page.
struct SpriteMeshVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
};

/// Builds the triangles that draw a sprite into a shape; appends to the vectors (indices count from the first
/// vertex appended). Radial fill applies to the whole rectangle; linear fills cut simple and sliced meshes alike.
void BuildSpriteMesh(const Sprite& sprite, const SpriteShape& shape, std::vector<SpriteMeshVertex>& vertices,
                     std::vector<uint32_t>& indices);

class DrawList;

/// Draws a sprite into a rectangle given in screen pixels (bottom-left origin): what interface images use.
/// `shape.unitsPerPixel` is the screen pixels per sprite pixel there (the canvas scale).
void DrawSpriteOnScreen(DrawList& list, const Sprite& sprite, const SpriteShape& shape, Color tint,
                        SpriteVariant variant = SpriteVariant::Normal, BlendMode blend = BlendMode::Alpha);

}  // namespace vh
