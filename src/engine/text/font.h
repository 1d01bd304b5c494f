#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vh {

/// A coverage bitmap of one glyph: 8-bit alpha, with the offset of its top left from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels right of the pen
    int top = 0;   ///< pixels above the baseline
    std::vector<uint8_t> alpha;
};

/// Line metrics at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0;   ///< above the baseline, positive
    float descender = 0;  ///< below the baseline, positive
    float lineHeight = 0;
};

/// One glyph of a shaped run, in the font's own units (which scale to any size by the pixel size over
/// `UnitsPerEm`). Glyphs come left to right.
struct ShapedGlyph {
    uint32_t glyph = 0;    ///< font glyph index; 0 when the font has none for the character
    uint32_t cluster = 0;  ///< index of the first character of the run that this glyph stands for
    int advance = 0;       ///< the pen advance after the typeface's positioning (kerning, marks)
    int nominal = 0;       ///< the glyph's own advance, before positioning
    int xOffset = 0;       ///< from the pen, right
    int yOffset = 0;       ///< from the baseline, up
};

/// One typeface from a font file, measured and rasterised through FreeType at any pixel size, its runs shaped with
/// the typeface's own rules (ligatures, contextual forms, marks, kerning). Outlines for the text's border come from
/// FreeType's stroker. Results are the same on every run for the same input.
class Font final {
public:
    /// Opens a font file; empty when it cannot be read.
    static std::unique_ptr<Font> Open(const std::string& path);
    /// The game's typeface as installed on the system (Manrope ExtraBold), looked for in the usual font folders
    /// and in an optional extra folder; empty when none is found.
    static std::unique_ptr<Font> OpenDefault(const std::string& extraFolder = {});

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] FontMetrics Metrics(int pixelSize) const;
    /// The glyph index of a character, 0 when the font has none.
    [[nodiscard]] uint32_t GlyphIndex(char32_t codepoint) const;
    /// The pen advance of a glyph in pixels, with the fraction kept.
    [[nodiscard]] float Advance(uint32_t glyph, int pixelSize, bool bold) const;
    [[nodiscard]] int UnitsPerEm() const;
    /// Shapes a run of characters set in one size. Each stretch of one script is shaped on its own, left to
    /// right; a character may become several glyphs (a letter and its marks) and several characters one (a
    /// ligature): the glyph's cluster names the first of them.
    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The glyph's coverage, filled or, with an outline width, only its border of that many pixels.
    [[nodiscard]] GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, bool bold, float outlinePixels) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string path);

    std::unique_ptr<Impl> _impl;
    std::string _path;
};

}  // namespace vh
