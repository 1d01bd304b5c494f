#include <gtest/gtest.h>
#include <hb.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

// Every shipped text, in both languages, set by the shaper and by the way the game set text before it: each
// character's own glyph at its own advance, moved only by the typeface's pair kerning.
namespace {

namespace fs = std::filesystem;

constexpr float kSize = 32;

struct ShippedLine {
    std::string where;  // sheet, token and language, for the failure message
    std::string text;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

/// Each line of each text of every sheet, in Russian and in English, with its tags taken out.
std::vector<ShippedLine> ShippedLines() {
    std::vector<ShippedLine> lines;
    for (const auto& entry : fs::directory_iterator(fs::path(VH_SOURCE_DIR) / "assets/texts")) {
        if (entry.path().extension() != ".tsv") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string row;
        std::getline(in, row);
        const auto header = Split(row, '\t');
        std::vector<std::pair<std::size_t, std::string>> columns;
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (header[c] == "Ru" || header[c] == "En") {
                columns.emplace_back(c, header[c]);
            }
        }
        while (std::getline(in, row)) {
            const auto fields = Split(row, '\t');
            for (const auto& [column, language] : columns) {
                if (column >= fields.size()) {
                    continue;
                }
                for (const auto& line : Split(vh::StripRichTags(fields[column]), '\n')) {
                    if (!line.empty()) {
                        lines.push_back({entry.path().filename().string() + " " + fields[0] + " " + language, line});
                    }
                }
            }
        }
    }
    return lines;
}

/// The former setting of a line: its characters' own glyphs, no substitution, only the typeface's kerning
/// between them. The total advance of the line in pixels at `kSize`.
class FormerSetting {
public:
    explicit FormerSetting(const vh::Font& font) : _font(font) {
        hb_blob_t* blob = hb_blob_create_from_file(font.Path().c_str());
        _face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        _shaper = hb_font_create(_face);
        _buffer = hb_buffer_create();
    }
    FormerSetting(const FormerSetting&) = delete;
    FormerSetting& operator=(const FormerSetting&) = delete;
    ~FormerSetting() {
        hb_buffer_destroy(_buffer);
        hb_font_destroy(_shaper);
        hb_face_destroy(_face);
    }

    float Advance(const std::string& line) const {
        hb_buffer_clear_contents(_buffer);
        hb_buffer_add_utf8(_buffer, line.data(), static_cast<int>(line.size()), 0, -1);
        hb_buffer_set_language(_buffer, hb_language_from_string("und", -1));
        hb_buffer_guess_segment_properties(_buffer);
        static const hb_feature_t kKerningOnly[] = {
            {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}, {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u},
            {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}, {HB_TAG('l', 'o', 'c', 'l'), 0, 0, ~0u},
            {HB_TAG('c', 'c', 'm', 'p'), 0, 0, ~0u}, {HB_TAG('r', 'l', 'i', 'g'), 0, 0, ~0u},
        };
        hb_shape(_shaper, _buffer, kKerningOnly, std::size(kKerningOnly));
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
        const float perUnit = kSize / static_cast<float>(_font.UnitsPerEm());
        float total = 0;
        for (unsigned i = 0; i < count; ++i) {
            const auto kerning = positions[i].x_advance - hb_font_get_glyph_h_advance(_shaper, infos[i].codepoint);
            total += _font.Advance(infos[i].codepoint, static_cast<int>(kSize), false) +
                     static_cast<float>(kerning) * perUnit;
        }
        return total;
    }

private:
    const vh::Font& _font;
    hb_face_t* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    hb_buffer_t* _buffer = nullptr;
};

TEST(ShippedTexts, MoveOnlyByKerningAndTheTypefacesLigaturesAndNoneThatFitOverflows) {
    const auto font = vh::Font::OpenDefault();
    ASSERT_NE(font, nullptr) << "the game's typeface is not installed";
    const FormerSetting former(*font);
    const auto lines = ShippedLines();
    ASSERT_GT(lines.size(), 500u);

    // A ligature may be wider or narrower than its letters side by side, by up to this much of the size.
    constexpr float kLigatureSlack = 0.07f * kSize;
    std::size_t russian = 0;
    std::size_t kerned = 0;
    for (const auto& [where, line] : lines) {
        russian += where.ends_with(" Ru");
        vh::TextSettings settings;
        settings.fontSize = kSize;
        settings.wrap = false;
        const auto shaped = vh::LayoutText(*font, vh::ParseRichText(line), settings);
        float total = 0;
        std::size_t ligatures = 0;
        for (const auto& glyph : shaped.glyphs) {
            total += glyph.advance;
            ligatures += glyph.glyph == 0 && glyph.advance == 0 && !glyph.sprite;
        }
        const float before = former.Advance(line);
        const float unkerned = [&] {
            float sum = 0;
            for (const auto& element : vh::ParseRichText(line).elements) {
                sum += font->Advance(font->GlyphIndex(element.codepoint), static_cast<int>(kSize), false);
            }
            return sum;
        }();
        kerned += std::abs(before - unkerned) > 0.5f;
        const float slack = 1e-3f * static_cast<float>(line.size()) + kLigatureSlack * static_cast<float>(ligatures);
        EXPECT_NEAR(total, before, slack) << where << ": " << line;

        // What fit in a box as wide as its former setting still fits, unless a ligature of the typeface widened it.
        if (ligatures == 0) {
            settings.maxWidth = std::ceil(before);
            EXPECT_FALSE(vh::LayoutText(*font, vh::ParseRichText(line), settings).overflow) << where << ": " << line;
        }
    }
    EXPECT_GT(russian, lines.size() / 3);
    EXPECT_GT(kerned, lines.size() / 3);  // the comparison is about kerned text, not plain advances
}

}  // namespace
