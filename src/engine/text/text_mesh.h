#pragma once

#include <climits>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture.h"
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

/// One textured quad of a set text, in layout units from the top left of the text's box (x right, y down).
struct TextQuad {
    TextureHandle texture;
    glm::vec2 topLeft{0.0f};
    glm::vec2 bottomRight{0.0f};
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{1.0f};
    Color color;
};

/// The quads that paint a set text: outlines under every glyph first, then the fills and inline sprites, so
/// neighbouring outlines never cover a letter. Glyph edges fall on whole pixels of `pixelScale` from the box's top
/// left, so a box placed on a whole pixel draws crisp.
void BuildTextQuads(GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
                    const TextLayoutResult& layout, const TextPaint& paint, float pixelScale,
                    std::vector<TextQuad>& quads);

/// Draws a set text into a draw list in screen pixels: outlines under every glyph first, then the fills and inline
/// sprites, so neighbouring outlines never cover a letter. `topLeft` is the box's top left on screen (bottom-left
/// origin, y up); `pixelScale` turns layout units into screen pixels and must match the one the layout used.
void DrawText(DrawList& list, GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
              const TextLayoutResult& layout, const TextPaint& paint, glm::vec2 topLeft, float pixelScale);

}  // namespace vh
