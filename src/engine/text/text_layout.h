#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/reflection.h"
#include "engine/text/rich_text.h"

namespace vh {

class Font;

enum class TextAlign : uint8_t { Left, Center, Right };
VH_ENUM(TextAlign, Left, Center, Right);
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };
VH_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// How a text is to be set.
struct TextSettings {
    float fontSize = 32;     ///< in layout units (a label's reference pixels)
    float pixelScale = 1;    ///< device pixels per layout unit: glyphs are measured at fontSize * pixelScale
    float maxWidth = 0;      ///< 0: unbounded
    float maxHeight = 0;     ///< 0: unbounded
    bool wrap = true;        ///< break lines at spaces to stay within maxWidth
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
    bool autoSize = false;     ///< shrink the font from fontSize down to minFontSize until the text fits
    float minFontSize = 14;
    /// Inline sprites: width over height of a sprite by name; return 0 for an unknown sprite (drawn as a blank).
    std::function<float(const std::string&)> spriteAspect;
};

/// One element placed: the pen position of its baseline start, in layout units, from the top left of the box with
/// y going down.
struct PlacedGlyph {
    std::size_t element = 0;  ///< index into the rich text's elements (and the visible-character count)
    uint32_t glyph = 0;       ///< font glyph index; 0 for sprites and line breaks
    float x = 0;
    float baseline = 0;
    float size = 0;     ///< the font size this element is set at, in layout units
    float advance = 0;  ///< in layout units
    bool bold = false;
    bool sprite = false;
};

struct TextLine {
    std::size_t first = 0;  ///< into glyphs
    std::size_t count = 0;
    float width = 0;
    float baseline = 0;
};

/// The result of setting a text.
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;   ///< the widest line
    float height = 0;  ///< from the top of the first line to the bottom of the last
    float fontSize = 0;  ///< the size used (smaller than asked when auto-sized)
    std::size_t characterCount = 0;
    bool overflow = false;  ///< the text does not fit the box even at the smallest allowed size
};

/// Sets a rich text in a box: shaped with the typeface's kerning, ligatures and marks, wrapping at spaces (and
/// inside a word too long for a line), alignment and shrinking to fit.
TextLayoutResult LayoutText(const Font& font, const RichText& text, const TextSettings& settings);

}  // namespace vh
