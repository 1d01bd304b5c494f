#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace vh {

class Font;

/// Where one rasterised glyph sits in the atlas, and how it lies against the pen.
struct GlyphImage {
    std::size_t page = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< in the page, pixels from the top left
    int left = 0, top = 0;                    ///< offset of the bitmap's top left from the pen on the baseline
};

/// Glyphs drawn once and kept in pages of one texture each: filled glyphs and their outlines, at every pixel size
/// in use. Pages are white with the coverage in alpha, so the vertex colour tints them.
class GlyphAtlas final {
public:
    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 1024;
    /// The first page is low: a start-up screen's few lines fit in it, and a small page is quick to make and to
    /// send the first time. A glyph too tall for it opens a full page.
    static constexpr int kFirstPageHeight = 256;

    explicit GlyphAtlas(const Font& font) : _font(font) {}

    /// The glyph at a pixel size, filled or as an outline of the given width; rasterised on first use. Empty for a
    /// glyph with no pixels (a space).
    std::optional<GlyphImage> Get(uint32_t glyph, int pixelSize, bool bold, float outlinePixels);

    /// Makes the first page now, if there is none yet: a start-up does it beside other work rather than in the
    /// first frame that draws text.
    void MakeFirstPage();

    /// The texture of a page, with every glyph added so far.
    [[nodiscard]] TextureHandle Page(std::size_t index);
    [[nodiscard]] std::size_t PageCount() const { return _pages.size(); }

private:
    // The page's pixels live in its texture alone; glyphs are written into them in place, and only the rows they
    // touched go to the GPU again.
    struct PageData {
        TextureHandle texture;
        int shelfX = 1, shelfY = 1, shelfHeight = 0;
    };
    PageData& AddPage();

    const Font& _font;
    std::vector<PageData> _pages;
    std::unordered_map<uint64_t, std::optional<GlyphImage>> _glyphs;
};

}  // namespace vh
