#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/text/glyph_atlas.h"

namespace vh {
namespace {

Color32 Paint(const Color& color, float alpha) { return Color32::From(color.WithAlpha(color.a * alpha)); }

Color TagColor(const RichStyle& style, const Color& fallback) {
    if (!style.colorSet) {
        return fallback;
    }
    return Color::FromBytes(static_cast<uint8_t>(style.color >> 24), static_cast<uint8_t>(style.color >> 16),
                            static_cast<uint8_t>(style.color >> 8), static_cast<uint8_t>(style.color));
}

void AddImage(DrawList& list, GlyphAtlas& atlas, const GlyphImage& image, glm::vec2 pen, Color32 color) {
    // Whole pixels keep glyphs crisp: the bitmap was rasterised for exactly this size.
    const float left = std::round(pen.x) + static_cast<float>(image.left);
    const float top = std::round(pen.y) + static_cast<float>(image.top);
    const float right = left + static_cast<float>(image.width);
    const float bottom = top - static_cast<float>(image.height);
    const float size = GlyphAtlas::kPageSize;
    const float u0 = static_cast<float>(image.x) / size;
    const float v0 = static_cast<float>(image.y) / size;
    const float u1 = static_cast<float>(image.x + image.width) / size;
    const float v1 = static_cast<float>(image.y + image.height) / size;
    list.AddQuad(atlas.Page(image.page), BlendMode::Alpha,
                 {Vertex{{left, bottom}, color, {u0, v1}}, Vertex{{right, bottom}, color, {u1, v1}},
                  Vertex{{right, top}, color, {u1, v0}}, Vertex{{left, top}, color, {u0, v0}}});
}

}  // namespace

void DrawText(DrawList& list, GlyphAtlas& atlas, const SpriteLibrary& sprites, const RichText& text,
              const TextLayoutResult& layout, const TextPaint& paint, glm::vec2 topLeft, float pixelScale) {
    if (paint.alpha <= 0) {
        return;
    }
    auto penOf = [&](const PlacedGlyph& glyph) {
        return glm::vec2(topLeft.x + glyph.x * pixelScale, topLeft.y - glyph.baseline * pixelScale);
    };
    auto pixelSize = [&](const PlacedGlyph& glyph) {
        return std::max(1, static_cast<int>(std::lround(glyph.size * pixelScale)));
    };
    if (paint.outlineWidth > 0) {
        const float outline = paint.outlineWidth * pixelScale;
        const Color32 color = Paint(paint.outlineColor, paint.alpha);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.element >= paint.visibleCharacters || glyph.sprite || glyph.glyph == 0) {
                continue;
            }
            if (auto image = atlas.Get(glyph.glyph, pixelSize(glyph), glyph.bold, outline)) {
                AddImage(list, atlas, *image, penOf(glyph), color);
            }
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.element >= paint.visibleCharacters) {
            continue;
        }
        const RichElement& element = text.elements[glyph.element];
        if (glyph.sprite) {
            const SpriteHandle sprite = sprites.Get(element.sprite);
            const float height = glyph.size * pixelScale;
            const float width = sprite->size.y > 0 ? height * sprite->size.x / sprite->size.y : height;
            const glm::vec2 pen = penOf(glyph);
            const float bottom = pen.y - 0.18f * height;  // sits on the baseline like a capital with a little drop
            const Color32 color = Paint(colors::kWhite, paint.alpha);
            const Rect& uv = sprite->uv;
            list.AddQuad(sprite->Texture(), BlendMode::Alpha,
                         {Vertex{{pen.x, bottom}, color, {uv.x, uv.Top()}},
                          Vertex{{pen.x + width, bottom}, color, {uv.Right(), uv.Top()}},
                          Vertex{{pen.x + width, bottom + height}, color, {uv.Right(), uv.y}},
                          Vertex{{pen.x, bottom + height}, color, {uv.x, uv.y}}});
            continue;
        }
        if (glyph.glyph == 0) {
            continue;
        }
        if (auto image = atlas.Get(glyph.glyph, pixelSize(glyph), glyph.bold, 0)) {
            AddImage(list, atlas, *image, penOf(glyph), Paint(TagColor(element.style, paint.color), paint.alpha));
        }
    }
}

}  // namespace vh
