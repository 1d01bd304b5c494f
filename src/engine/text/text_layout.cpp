#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace vh {
namespace {

constexpr float kFitTolerance = 0.01f;
constexpr float kSpriteGap = 0.08f;  // of the font size, on each side of an inline sprite

int PixelSize(float size, float pixelScale) { return std::max(1, static_cast<int>(std::lround(size * pixelScale))); }

/// A place to break a line. A no-break space is not one.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

/// Whether an element is set from the font with the characters beside it: a letter, digit, space or mark, not a
/// sprite, a line break or a monospaced digit.
bool IsShaped(const RichElement& element) {
    return element.codepoint != 0 && element.codepoint != '\n' && element.style.monospaceEm == 0;
}

/// The text shaped once, in font units, for every size a fitting text tries: runs of shaped elements of one size
/// go through the shaper together, so kerning, ligatures and marks work across colour and weight changes.
struct Shaping {
    std::vector<ShapedGlyph> glyphs;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // per element: [first, end) of its glyphs
    std::vector<bool> joined;  // the element belongs to the cluster of the one before it (a ligature or a mark)
};

Shaping ShapeText(const Font& font, const RichText& text) {
    Shaping out;
    const std::size_t count = text.elements.size();
    out.ranges.assign(count, {0, 0});
    out.joined.assign(count, false);
    std::u32string run;
    for (std::size_t start = 0; start < count;) {
        if (!IsShaped(text.elements[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        run.clear();
        while (end < count && IsShaped(text.elements[end]) &&
               text.elements[end].style.sizeScale == text.elements[start].style.sizeScale) {
            run.push_back(text.elements[end].codepoint);
            ++end;
        }
        const std::vector<ShapedGlyph> glyphs = font.Shape(run);
        // Glyphs arrive left to right with rising clusters; each element takes the glyphs of the cluster it starts.
        std::size_t g = 0;
        for (std::size_t i = start; i < end; ++i) {
            const std::size_t first = out.glyphs.size();
            while (g < glyphs.size() && glyphs[g].cluster <= i - start) {
                out.glyphs.push_back(glyphs[g]);
                ++g;
            }
            out.ranges[i] = {first, out.glyphs.size()};
            out.joined[i] = first == out.glyphs.size() && i > start;
        }
        while (g < glyphs.size()) {  // defensive: nothing of the run is dropped
            out.glyphs.push_back(glyphs[g++]);
            out.ranges[end - 1].second = out.glyphs.size();
        }
        start = end;
    }
    return out;
}

/// Sets the text at one font size, without alignment.
TextLayoutResult SetAtSize(const Font& font, const RichText& text, const Shaping& shaping, const TextSettings& settings,
                           float fontSize) {
    TextLayoutResult result;
    result.fontSize = fontSize;
    result.characterCount = text.CharacterCount();
    const float scale = settings.pixelScale > 0 ? settings.pixelScale : 1.0f;
    const FontMetrics base = font.Metrics(PixelSize(fontSize, scale));
    const float baseAscent = base.ascender / scale;
    const float baseDescent = base.descender / scale;
    const float lineGap = std::max(0.0f, base.lineHeight / scale - baseAscent - baseDescent);
    const bool bounded = settings.wrap && settings.maxWidth > 0;
    const auto unitsPerEm = static_cast<float>(std::max(1, font.UnitsPerEm()));

    // One glyph as drawn at this size, in layout units.
    struct Piece {
        uint32_t glyph = 0;
        float advance = 0, x = 0, y = 0;
    };
    // First pass: every element's advance and vertical extent.
    struct Measure {
        float advance = 0, ascent = 0, descent = 0, size = 0;
        float tail = 0;  // what positioning added to the last glyph's advance: the gap to the next, not ink
        bool joined = false;
        std::size_t firstPiece = 0, pieceCount = 0;
    };
    std::vector<Measure> measures(text.elements.size());
    std::vector<Piece> pieces;
    pieces.reserve(shaping.glyphs.size() + text.elements.size());
    for (std::size_t i = 0; i < text.elements.size(); ++i) {
        const RichElement& element = text.elements[i];
        Measure& m = measures[i];
        m.size = fontSize * element.style.sizeScale;
        const int px = PixelSize(m.size, scale);
        const FontMetrics metrics = px == PixelSize(fontSize, scale) ? base : font.Metrics(px);
        const float lift = element.style.voffsetEm * m.size;
        m.ascent = metrics.ascender / scale + lift;
        m.descent = metrics.descender / scale - lift;
        m.firstPiece = pieces.size();
        if (element.codepoint == 0) {
            const float aspect = settings.spriteAspect ? settings.spriteAspect(element.sprite) : 1.0f;
            m.advance = (aspect > 0 ? aspect : 1.0f) * m.size + 2 * kSpriteGap * m.size;
        } else if (element.codepoint == '\n') {
            m.advance = 0;
        } else if (!IsShaped(element)) {
            const uint32_t glyph = font.GlyphIndex(element.codepoint);
            m.advance = element.style.monospaceEm * m.size;
            pieces.push_back({glyph, m.advance, 0, 0});
        } else {
            m.joined = shaping.joined[i];
            const float perUnit = static_cast<float>(px) / unitsPerEm / scale;
            for (std::size_t g = shaping.ranges[i].first; g < shaping.ranges[i].second; ++g) {
                const ShapedGlyph& shaped = shaping.glyphs[g];
                Piece piece;
                piece.glyph = shaped.glyph;
                piece.x = m.advance + static_cast<float>(shaped.xOffset) * perUnit;
                piece.y = static_cast<float>(shaped.yOffset) * perUnit;
                if (shaped.advance != 0) {
                    // The glyph's own advance as it is drawn (widened when emboldened), then what positioning moved.
                    m.tail = static_cast<float>(shaped.advance - shaped.nominal) * perUnit;
                    piece.advance = font.Advance(shaped.glyph, px, element.style.bold) / scale + m.tail;
                }  // else a mark: it sits on the glyph before it and moves the pen not at all
                m.advance += piece.advance;
                pieces.push_back(piece);
            }
        }
        m.pieceCount = pieces.size() - m.firstPiece;
    }

    // Second pass: lines, breaking at spaces, inside a word only when it alone is too wide.
    std::vector<std::pair<std::size_t, std::size_t>> lineRanges;  // [first, end) of elements
    std::size_t lineStart = 0;
    float x = 0;
    std::size_t lastBreak = SIZE_MAX;  // the element after the last space of this line
    for (std::size_t i = 0; i < text.elements.size(); ++i) {
        const RichElement& element = text.elements[i];
        if (element.codepoint == '\n') {
            lineRanges.emplace_back(lineStart, i + 1);
            lineStart = i + 1;
            x = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        const float advance = measures[i].advance;
        const bool space = IsSpace(element.codepoint);
        // The element fits when its ink does: the gap positioning leaves after it belongs to the next one.
        if (bounded && !space && i > lineStart && x + advance - measures[i].tail > settings.maxWidth + kFitTolerance) {
            std::size_t breakAt = lastBreak != SIZE_MAX && lastBreak > lineStart ? lastBreak : i;
            while (breakAt > lineStart + 1 && measures[breakAt].joined) {
                --breakAt;  // never between a letter and its mark, nor inside a ligature
            }
            lineRanges.emplace_back(lineStart, breakAt);
            lineStart = breakAt;
            lastBreak = SIZE_MAX;
            // Re-measure the carried part of the word on the new line.
            x = 0;
            for (std::size_t j = breakAt; j < i; ++j) {
                x += measures[j].advance;
            }
        }
        x += advance;
        if (space) {
            lastBreak = i + 1;
        }
    }
    lineRanges.emplace_back(lineStart, text.elements.size());

    // Third pass: place the elements of each line on its baseline.
    float previousBaseline = 0;
    float previousDescent = 0;
    for (std::size_t lineIndex = 0; lineIndex < lineRanges.size(); ++lineIndex) {
        const auto [first, end] = lineRanges[lineIndex];
        float ascent = baseAscent;
        float descent = baseDescent;
        for (std::size_t i = first; i < end; ++i) {
            ascent = std::max(ascent, measures[i].ascent);
            descent = std::max(descent, measures[i].descent);
        }
        TextLine line;
        line.first = result.glyphs.size();
        line.baseline = lineIndex == 0 ? ascent
                                       : previousBaseline + (previousDescent + lineGap + ascent) * settings.lineSpacing;
        float pen = 0;
        float visibleWidth = 0;
        float tail = 0;  // of the last element that drew, which hangs outside the line when nothing follows
        for (std::size_t i = first; i < end; ++i) {
            const RichElement& element = text.elements[i];
            const Measure& m = measures[i];
            PlacedGlyph placed;
            placed.element = i;
            placed.size = m.size;
            placed.bold = element.style.bold;
            placed.sprite = element.codepoint == 0;
            placed.baseline = line.baseline - element.style.voffsetEm * m.size;
            if (m.pieceCount == 0) {
                // A sprite, a line break, or a character the glyph before it already drew (a ligature's).
                placed.x = pen + (placed.sprite ? kSpriteGap * placed.size : 0.0f);
                placed.advance = m.advance;
                result.glyphs.push_back(placed);
            }
            for (std::size_t p = m.firstPiece; p < m.firstPiece + m.pieceCount; ++p) {
                placed.glyph = pieces[p].glyph;
                placed.x = pen + pieces[p].x;
                placed.baseline = line.baseline - element.style.voffsetEm * m.size - pieces[p].y;
                placed.advance = pieces[p].advance;
                result.glyphs.push_back(placed);
            }
            pen += m.advance;
            if (m.pieceCount > 0 || placed.sprite) {
                tail = m.tail;
            }
            if (!IsSpace(element.codepoint) && element.codepoint != '\n') {
                visibleWidth = pen - tail;  // Trailing spaces hang outside the line.
            }
        }
        line.count = result.glyphs.size() - line.first;
        line.width = visibleWidth;
        result.width = std::max(result.width, line.width);
        result.lines.push_back(line);
        previousBaseline = line.baseline;
        previousDescent = descent;
    }
    result.height = previousBaseline + previousDescent;
    const bool tooWide = settings.maxWidth > 0 && result.width > settings.maxWidth + kFitTolerance;
    const bool tooTall = settings.maxHeight > 0 && result.height > settings.maxHeight + kFitTolerance;
    result.overflow = tooWide || tooTall;
    return result;
}

void Align(TextLayoutResult& result, const TextSettings& settings) {
    const float boxWidth = settings.maxWidth > 0 ? settings.maxWidth : result.width;
    for (const TextLine& line : result.lines) {
        float shift = 0;
        if (settings.align == TextAlign::Center) {
            shift = (boxWidth - line.width) * 0.5f;
        } else if (settings.align == TextAlign::Right) {
            shift = boxWidth - line.width;
        }
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            result.glyphs[i].x += shift;
        }
    }
    if (settings.maxHeight > 0 && settings.verticalAlign != TextVerticalAlign::Top) {
        const float free = settings.maxHeight - result.height;
        const float shift = settings.verticalAlign == TextVerticalAlign::Middle ? free * 0.5f : free;
        for (auto& glyph : result.glyphs) {
            glyph.baseline += shift;
        }
        for (auto& line : result.lines) {
            line.baseline += shift;
        }
    }
}

}  // namespace

TextLayoutResult LayoutText(const Font& font, const RichText& text, const TextSettings& settings) {
    const Shaping shaping = ShapeText(font, text);
    TextLayoutResult result = SetAtSize(font, text, shaping, settings, settings.fontSize);
    if (settings.autoSize && result.overflow && settings.minFontSize < settings.fontSize) {
        // The largest whole size that fits, by halving the range; the smallest allowed size when none does.
        int low = static_cast<int>(std::ceil(settings.minFontSize));
        int high = static_cast<int>(std::floor(settings.fontSize)) - 1;
        TextLayoutResult best = SetAtSize(font, text, shaping, settings, static_cast<float>(low));
        if (!best.overflow) {
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                TextLayoutResult trial = SetAtSize(font, text, shaping, settings, static_cast<float>(mid));
                if (trial.overflow) {
                    high = mid - 1;
                } else {
                    low = mid;
                    best = std::move(trial);
                }
            }
        }
        result = std::move(best);
    }
    Align(result, settings);
    return result;
}

}  // namespace vh
