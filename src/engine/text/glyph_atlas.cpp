/*
 * Rasterises glyphs through the font on first request and packs them into texture pages,
 * remembering each placement under a key made of glyph, size, outline and weight. Only the last
 * page takes new glyphs, on its current shelf, and a placement stays valid because nothing is
 * moved or removed afterwards.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/font.h"

namespace vh {

std::optional<GlyphImage> GlyphAtlas::Get(uint32_t glyph, int pixelSize, bool bold, float outlinePixels) {
    // Outline widths are told apart in quarter pixels: 1.5 becomes 6, and 1.45 rounds to 6 too, so
    // both share one entry.
    const auto outlineQuarters = static_cast<uint64_t>(std::lround(std::max(0.0f, outlinePixels) * 4.0f)) & 0xFFFu;
    const uint64_t key = (static_cast<uint64_t>(glyph) << 32) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 16) |
                         (outlineQuarters << 1) | (bold ? 1u : 0u);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    const GlyphBitmap bitmap = _font.Rasterize(glyph, pixelSize, bold, outlinePixels);
    std::optional<GlyphImage> image;
    // The limit leaves room for the one-pixel border, so a glyph that passes always fits a fresh
    // full page.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < kPageWidth - 2 && bitmap.height < kPageHeight - 2) {
        // Shelf packing: glyphs of one run share heights closely, so shelves waste little.
        PageData* page = _pages.empty() ? &AddPage() : &_pages.back();
        // A 30 pixel glyph at shelfX 1000 would need 1031 of 1024 columns, so it starts a new
        // shelf below the tallest glyph of this one.
        if (page->shelfX + bitmap.width + 1 > kPageWidth) {
            page->shelfY += page->shelfHeight + 1;
            page->shelfX = 1;
            page->shelfHeight = 0;
        }
        // AddPage may reallocate the page list, so the pointer has to be taken again from its
        // result.
        if (page->shelfY + bitmap.height + 1 > page->texture->Height()) {
            page = &AddPage();
        }
        GlyphImage placed{_pages.size() - 1, page->shelfX, page->shelfY, bitmap.width,
                          bitmap.height,     bitmap.left,  bitmap.top};
        std::vector<uint8_t>& rgba = page->texture->EditPixels();
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(placed.y + y) * kPageWidth + static_cast<std::size_t>(placed.x + x)) * 4;
                rgba[at + 0] = 255;
                rgba[at + 1] = 255;
                rgba[at + 2] = 255;
                rgba[at + 3] = bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x];
            }
        }
        page->shelfX += bitmap.width + 1;
        page->shelfHeight = std::max(page->shelfHeight, bitmap.height);
        page->texture->MarkRowsChanged(placed.y, placed.y + bitmap.height);
        image = placed;
    }
    // Empty results are kept as well, which spares a space from being rasterised at every request.
    _glyphs.emplace(key, image);
    return image;
}

GlyphAtlas::PageData& GlyphAtlas::AddPage() {
    const int height = _pages.empty() ? kFirstPageHeight : kPageHeight;
    PageData& page = _pages.emplace_back();
    page.texture = std::make_shared<Texture>("glyphs_" + std::to_string(_pages.size() - 1), kPageWidth, height,
                                             std::vector<uint8_t>(static_cast<std::size_t>(kPageWidth) * height * 4, 0));
    return page;
}

void GlyphAtlas::MakeFirstPage() {
    if (_pages.empty()) {
        AddPage();
    }
}

TextureHandle GlyphAtlas::Page(std::size_t index) {
    return _pages.at(index).texture;
}

}  // namespace vh
