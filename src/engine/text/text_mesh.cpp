/*
 * Turns a finished text layout into textured quads and submits them to a draw list. BuildTextQuads
 * works in layout units with y down from the box's top left, taking glyph bitmaps from the atlas
 * and inline images from the sprite library; DrawText scales the quads to pixels and flips y. The
 * layout refers to elements by index, so it must come from the same RichText that is passed in.
 * Quads are appended in drawing order, outlines first.
 */
#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/text/glyph_atlas.h"

namespace vh {
namespace {

Color TagColor(const RichStyle& style, const Color& fallback) {
    if (!style.colorSet) {
        return fallback;
    }
    // The colour is packed as RRGGBBAA, and each cast keeps the low byte after the shift:
    // 0xFF8000FF gives 255, 128, 0, 255.
    return Color::FromBytes(static_cast<uint8_t>(style.color >> 24), static_cast<uint8_t>(style.color >> 16),
                            static_cast<uint8_t>(style.color >> 8), static_cast<uint8_t>(style.color));
}

TextQuad GlyphQuad(GlyphAtlas& atlas, const GlyphImage& image, const PlacedGlyph& glyph, float pixelScale,
                   const Color& color) {
    // In pixels from the box's top left, y down: the pen on whole pixels, the bitmap at its own offset.
    const float penX = std::round(glyph.x * pixelScale);
    const float penY = std::round(glyph.baseline * pixelScale);
    const float left = penX + static_cast<float>(image.left);
    // image.top counts upward from the baseline while y runs down here, hence the subtraction.
    const float top = penY - static_cast<float>(image.top);
    TextQuad quad;
    quad.texture = atlas.Page(image.page);
    const auto width = static_cast<float>(quad.texture->Width());
    const auto height = static_cast<float>(quad.texture->Height());
    // Dividing by the scale returns to layout units without losing the snapping. At scale 2, x =
    // 10.3 becomes pixel 21; with image.left = 1 the edge is 22, stored as 11, and DrawText
    // multiplies it back to 22.
    quad.topLeft = glm::vec2(left, top) / pixelScale;
    quad.bottomRight = glm::vec2(left + static_cast<float>(image.width), top + static_cast<float>(image.height)) /
                       pixelScale;
    quad.uvTopLeft = {static_cast<float>(image.x) / width, static_cast<float>(image.y) / height};
    quad.uvBottomRight = {static_cast<float>(image.x + image.width) / width,
                          static_cast<float>(image.y + image.height) / height};
    quad.color = color;
    return quad;
}

}  // namespace

void BuildTextQuads(GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
                    const TextLayoutResult& layout, const TextPaint& paint, float pixelScale,
                    std::vector<TextQuad>& quads) {
    // GlyphQuad divides by pixelScale, so zero must not get past this point.
    if (paint.alpha <= 0 || pixelScale <= 0) {
        return;
    }
    // The same rounding as in the layout, so with the same pixelScale a bitmap has the pixel size
    // its advance was measured at.
    auto pixelSize = [&](const PlacedGlyph& glyph) {
        return std::max(1, static_cast<int>(std::lround(glyph.size * pixelScale)));
    };
    auto faded = [&](Color color) { return color.WithAlpha(color.a * paint.alpha); };
    // Outlines get a pass of their own ahead of all fills; in a single pass, a letter's outline
    // would be laid over the fill of the letter before it.
    if (paint.outlineWidth > 0) {
        const float outline = paint.outlineWidth * pixelScale;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.element >= paint.visibleCharacters || glyph.sprite || glyph.glyph == 0) {
                continue;
            }
            if (auto image = atlas.Get(glyph.glyph, pixelSize(glyph), glyph.bold, outline)) {
                quads.push_back(GlyphQuad(atlas, *image, glyph, pixelScale, faded(paint.outlineColor)));
            }
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Hidden characters are skipped after layout, so revealing more of them never moves those
        // already shown.
        if (glyph.element >= paint.visibleCharacters) {
            continue;
        }
        const RichElement& element = text.elements[glyph.element];
        if (glyph.sprite) {
            const SpriteHandle sprite = sprites.Get(element.sprite);
            const float height = glyph.size;
            // The height is the font size and the width keeps the sprite's proportions: 64 by 32
            // at size 20 is 40 wide. A sprite without height is drawn square.
            const float width = sprite->size.y > 0 ? height * sprite->size.x / sprite->size.y : height;
            const float bottom = glyph.baseline + 0.18f * height;  // sits on the baseline with a little drop
            TextQuad quad;
            quad.texture = sprite->Texture();
            quad.topLeft = {glyph.x, bottom - height};
            quad.bottomRight = {glyph.x + width, bottom};
            quad.uvTopLeft = {sprite->uv.x, sprite->uv.y};
            quad.uvBottomRight = {sprite->uv.Right(), sprite->uv.Top()};
            // White keeps the sprite's own colours, so a colour tag does not tint it; only the
            // paint's alpha applies.
            quad.color = faded(colors::kWhite);
            quads.push_back(std::move(quad));
            continue;
        }
        if (glyph.glyph == 0) {
            continue;
        }
        if (auto image = atlas.Get(glyph.glyph, pixelSize(glyph), glyph.bold, 0)) {
            quads.push_back(GlyphQuad(atlas, *image, glyph, pixelScale, faded(TagColor(element.style, paint.color))));
        }
    }
}

void DrawText(DrawList& list, GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
              const TextLayoutResult& layout, const TextPaint& paint, glm::vec2 topLeft, float pixelScale) {
    std::vector<TextQuad> quads;
    BuildTextQuads(atlas, sprites, text, layout, paint, pixelScale, quads);
    // Glyph edges are whole pixels relative to the box, so the origin must be whole too or they
    // would fall between pixels.
    const glm::vec2 origin = glm::round(topLeft);
    for (const TextQuad& quad : quads) {
        // Layout space runs down from the top left; the screen's y goes up.
        const float left = origin.x + quad.topLeft.x * pixelScale;
        const float right = origin.x + quad.bottomRight.x * pixelScale;
        // With origin.y = 500 and scale 2, a quad from 10 down to 30 spans 480 to 440 on screen.
        const float top = origin.y - quad.topLeft.y * pixelScale;
        const float bottom = origin.y - quad.bottomRight.y * pixelScale;
        const Color32 color = Color32::From(quad.color);
        const glm::vec2 uv0 = quad.uvTopLeft;
        const glm::vec2 uv1 = quad.uvBottomRight;
        list.AddQuad(quad.texture, BlendMode::Alpha,
                     {Vertex{{left, bottom}, color, {uv0.x, uv1.y}}, Vertex{{right, bottom}, color, {uv1.x, uv1.y}},
                      Vertex{{right, top}, color, {uv1.x, uv0.y}}, Vertex{{left, top}, color, {uv0.x, uv0.y}}});
    }
}

}  // namespace vh
