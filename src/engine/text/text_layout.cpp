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

/// Sets the text at one font size, without alignment.
TextLayoutResult SetAtSize(const Font& font, const RichText& text, const TextSettings& settings, float fontSize) {
    TextLayoutResult result;
    result.fontSize = fontSize;
    result.characterCount = text.CharacterCount();
    const float scale = settings.pixelScale > 0 ? settings.pixelScale : 1.0f;
    const FontMetrics base = font.Metrics(PixelSize(fontSize, scale));
    const float baseAscent = base.ascender / scale;
    const float baseDescent = base.descender / scale;
    const float lineGap = std::max(0.0f, base.lineHeight / scale - baseAscent - baseDescent);
    const bool bounded = settings.wrap && settings.maxWidth > 0;

    // First pass: every element's advance and vertical extent.
    struct Measure {
        float advance = 0, ascent = 0, descent = 0, size = 0;
        uint32_t glyph = 0;
    };
    std::vector<Measure> measures(text.elements.size());
    for (std::size_t i = 0; i < text.elements.size(); ++i) {
        const RichElement& element = text.elements[i];
        Measure& m = measures[i];
        m.size = fontSize * element.style.sizeScale;
        const int px = PixelSize(m.size, scale);
        const FontMetrics metrics = px == PixelSize(fontSize, scale) ? base : font.Metrics(px);
        const float lift = element.style.voffsetEm * m.size;
        m.ascent = metrics.ascender / scale + lift;
        m.descent = metrics.descender / scale - lift;
        if (element.codepoint == 0) {
            const float aspect = settings.spriteAspect ? settings.spriteAspect(element.sprite) : 1.0f;
            m.advance = (aspect > 0 ? aspect : 1.0f) * m.size + 2 * kSpriteGap * m.size;
        } else if (element.codepoint == '\n') {
            m.advance = 0;
        } else {
            m.glyph = font.GlyphIndex(element.codepoint);
            m.advance = element.style.monospaceEm > 0 ? element.style.monospaceEm * m.size
                                                      : font.Advance(m.glyph, px, element.style.bold) / scale;
        }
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
        float advance = measures[i].advance;
        if (i > lineStart && measures[i].glyph && measures[i - 1].glyph &&
            text.elements[i].style.sizeScale == text.elements[i - 1].style.sizeScale &&
            text.elements[i].style.monospaceEm == 0) {
            advance += font.Kerning(measures[i - 1].glyph, measures[i].glyph, PixelSize(measures[i].size, scale)) /
                       scale;
        }
        const bool space = IsSpace(element.codepoint);
        if (bounded && !space && i > lineStart && x + advance > settings.maxWidth + kFitTolerance) {
            const std::size_t breakAt = lastBreak != SIZE_MAX && lastBreak > lineStart ? lastBreak : i;
            lineRanges.emplace_back(lineStart, breakAt);
            lineStart = breakAt;
            lastBreak = SIZE_MAX;
            // Re-measure the carried part of the word on the new line.
            x = 0;
            for (std::size_t j = breakAt; j < i; ++j) {
                x += measures[j].advance;
            }
            advance = measures[i].advance;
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
        for (std::size_t i = first; i < end; ++i) {
            const RichElement& element = text.elements[i];
            PlacedGlyph placed;
            placed.element = i;
            placed.glyph = measures[i].glyph;
            placed.size = measures[i].size;
            placed.bold = element.style.bold;
            placed.sprite = element.codepoint == 0;
            float advance = measures[i].advance;
            if (i > first && measures[i].glyph && measures[i - 1].glyph &&
                element.style.sizeScale == text.elements[i - 1].style.sizeScale && element.style.monospaceEm == 0) {
                pen += font.Kerning(measures[i - 1].glyph, measures[i].glyph, PixelSize(placed.size, scale)) / scale;
            }
            placed.x = pen + (placed.sprite ? kSpriteGap * placed.size : 0.0f);
            placed.baseline = line.baseline - element.style.voffsetEm * placed.size;
            placed.advance = advance;
            pen += advance;
            if (!IsSpace(element.codepoint) && element.codepoint != '\n') {
                visibleWidth = pen;  // Trailing spaces hang outside the line.
            }
            result.glyphs.push_back(placed);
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
    TextLayoutResult result = SetAtSize(font, text, settings, settings.fontSize);
    if (settings.autoSize && result.overflow && settings.minFontSize < settings.fontSize) {
        // The largest whole size that fits, by halving the range; the smallest allowed size when none does.
        int low = static_cast<int>(std::ceil(settings.minFontSize));
        int high = static_cast<int>(std::floor(settings.fontSize)) - 1;
        TextLayoutResult best = SetAtSize(font, text, settings, static_cast<float>(low));
        if (!best.overflow) {
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                TextLayoutResult trial = SetAtSize(font, text, settings, static_cast<float>(mid));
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
