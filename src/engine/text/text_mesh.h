#pragma once

#include <climits>
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace vh {

class DrawList;
class GlyphAtlas;
class SpriteLibrary;

/// How a set text is painted.
struct TextPaint {
    Color color = colors::kWhite;    ///< for characters without a colour tag
    Color outlineColor = Color::FromBytes(0x2b, 0x1d, 0x3a);
    float outlineWidth = 0;          ///< in layout units; 0 draws no outline
    float alpha = 1;                 ///< multiplies everything (a fading group)
    std::size_t visibleCharacters = SIZE_MAX;  ///< characters beyond this are not drawn (typing out)
};

/// Draws a set text into a draw list in screen pixels: outlines under every glyph first, then the fills and inline
/// sprites, so neighbouring outlines never cover a letter. `topLeft` is the box's top left on screen (bottom-left
/// origin, y up); `pixelScale` turns layout units into screen pixels and must match the one the layout used.
void DrawText(DrawList& list, GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
              const TextLayoutResult& layout, const TextPaint& paint, glm::vec2 topLeft, float pixelScale);

}  // namespace vh
