#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <unordered_map>

namespace vh {
namespace {

/// The one FreeType library of the process, made on first use.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

constexpr float kFrom26Dot6 = 1.0f / 64.0f;

/// Characters that take the script of the text around them (digits, punctuation, spaces, marks).
bool TakesNeighboursScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// Where each stretch of one script ends, for a text that mixes, say, Cyrillic words and Latin names. A
/// neutral character joins the stretch before it.
std::vector<std::pair<std::size_t, hb_script_t>> ScriptRuns(std::u32string_view text) {
    std::vector<std::pair<std::size_t, hb_script_t>> ends;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t current = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, static_cast<hb_codepoint_t>(text[i]));
        if (TakesNeighboursScript(script)) {
            continue;
        }
        if (current != HB_SCRIPT_INVALID && script != current) {
            ends.emplace_back(i, current);
        }
        current = script;
    }
    ends.emplace_back(text.size(), current);
    return ends;
}

}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    mutable int currentSize = 0;
    // Advances are asked for every character of every layout, at every size a fitting text tries: keep each glyph's
    // in font units, which scale to any size as the loaded glyph's would.
    struct Unscaled {
        FT_Fixed units = 0;
        bool known = false;  // false: the font could not give it, and the advance is 0
    };
    mutable std::unordered_map<uint32_t, Unscaled> unscaledAdvances;
    mutable std::unordered_map<char32_t, uint32_t> indices;
    // The shaper reads the same file at its own scale, the font's units, so one shaping serves every size.
    hb_face_t* shapingFace = nullptr;
    hb_font_t* shapingFont = nullptr;
    hb_buffer_t* buffer = nullptr;

    void SetSize(int pixelSize) const {
        if (pixelSize != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            currentSize = pixelSize;
        }
    }

    /// Loads a glyph's outline at a size, emboldened when asked.
    bool Load(uint32_t glyph, int pixelSize, bool bold) const {
        SetSize(pixelSize);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
            return false;
        }
        if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 32;
            FT_Outline_Embolden(&face->glyph->outline, strength);
        }
        return true;
    }

    ~Impl() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shapingFont);
        hb_face_destroy(shapingFace);
        if (face) {
            FT_Done_Face(face);
        }
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string path) : _impl(std::move(impl)), _path(std::move(path)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    if (!Library() || FT_New_Face(Library(), path.c_str(), 0, &impl->face) != 0) {
        return nullptr;
    }
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        return nullptr;
    }
    impl->shapingFace = hb_face_create(blob, static_cast<unsigned>(impl->face->face_index));
    hb_blob_destroy(blob);  // the face keeps its own reference
    impl->shapingFont = hb_font_create(impl->shapingFace);
    impl->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(impl->buffer)) {
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(impl), path));
}

std::unique_ptr<Font> Font::OpenDefault(const std::string& extraFolder) {
    const char* kFile = "Manrope-ExtraBold.ttf";
    std::vector<std::filesystem::path> folders;
    if (!extraFolder.empty()) {
        folders.emplace_back(extraFolder);
    }
    folders.emplace_back("/usr/share/fonts/truetype/manrope");
    folders.emplace_back("/usr/local/share/fonts/truetype/manrope");
    folders.emplace_back("/usr/share/fonts/manrope");
    for (const auto& folder : folders) {
        const auto path = folder / kFile;
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            if (auto font = Open(path.string())) {
                return font;
            }
        }
    }
    return nullptr;
}

FontMetrics Font::Metrics(int pixelSize) const {
    _impl->SetSize(pixelSize);
    const auto& m = _impl->face->size->metrics;
    return {static_cast<float>(m.ascender) * kFrom26Dot6, static_cast<float>(-m.descender) * kFrom26Dot6,
            static_cast<float>(m.height) * kFrom26Dot6};
}

uint32_t Font::GlyphIndex(char32_t codepoint) const {
    auto it = _impl->indices.find(codepoint);
    if (it != _impl->indices.end()) {
        return it->second;
    }
    const uint32_t index = FT_Get_Char_Index(_impl->face, static_cast<FT_ULong>(codepoint));
    _impl->indices.emplace(codepoint, index);
    return index;
}

float Font::Advance(uint32_t glyph, int pixelSize, bool bold) const {
    auto it = _impl->unscaledAdvances.find(glyph);
    if (it == _impl->unscaledAdvances.end()) {
        Impl::Unscaled unscaled;
        unscaled.known = FT_Get_Advance(_impl->face, glyph, FT_LOAD_NO_SCALE, &unscaled.units) == 0;
        it = _impl->unscaledAdvances.emplace(glyph, unscaled.known ? unscaled : Impl::Unscaled{}).first;
    }
    if (!it->second.known) {
        return 0;
    }
    // The scale FreeType sets for a size in whole pixels, applied as it scales a loaded glyph's linear advance.
    const FT_Fixed scale = FT_DivFix(static_cast<FT_Long>(pixelSize) * 64, _impl->face->units_per_EM);
    float advance = static_cast<float>(FT_MulDiv(it->second.units, scale, 64)) / 65536.0f;
    if (bold) {
        advance += static_cast<float>(pixelSize) / 32.0f;  // the emboldening widens the glyph by this much
    }
    return advance;
}

int Font::UnitsPerEm() const {
    return _impl->face->units_per_EM;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    std::vector<ShapedGlyph> out;
    if (text.empty()) {
        return out;
    }
    out.reserve(text.size());
    hb_buffer_t* buffer = _impl->buffer;
    // The typeface's contextual alternates are left out: they swap an apostrophe after a letter for a wider one,
    // and a text that fitted its box would no longer. Its ligatures, marks and kerning all apply.
    static const hb_feature_t kFeatures[] = {
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    // A fixed language keeps the result the same whatever the machine's locale says.
    static const hb_language_t kLanguage = hb_language_from_string("und", -1);
    const auto* codepoints = reinterpret_cast<const uint32_t*>(text.data());
    std::size_t start = 0;
    for (const auto& [end, script] : ScriptRuns(text)) {
        hb_buffer_clear_contents(buffer);
        // The whole text goes in as context, so a stretch's edges shape as they would inside it; clusters are
        // indices into the whole text.
        hb_buffer_add_utf32(buffer, codepoints, static_cast<int>(text.size()), static_cast<unsigned>(start),
                            static_cast<int>(end - start));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, kLanguage);
        if (script != HB_SCRIPT_INVALID) {
            hb_buffer_set_script(buffer, script);
        }
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(_impl->shapingFont, buffer, kFeatures, std::size(kFeatures));
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph glyph;
            glyph.glyph = infos[i].codepoint;
            glyph.cluster = infos[i].cluster;
            glyph.advance = positions[i].x_advance;
            glyph.nominal = hb_font_get_glyph_h_advance(_impl->shapingFont, infos[i].codepoint);
            glyph.xOffset = positions[i].x_offset;
            glyph.yOffset = positions[i].y_offset;
            out.push_back(glyph);
        }
        start = end;
    }
    return out;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelSize, bool bold, float outlinePixels) const {
    GlyphBitmap out;
    if (!_impl->Load(glyph, pixelSize, bold)) {
        return out;
    }
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(_impl->face->glyph, &image) != 0) {
        return out;
    }
    if (outlinePixels > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(Library(), &stroker) == 0) {
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outlinePixels * 64.0f)),
                           FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The whole stroke, both sides: drawn under the fill it shows as a border outside the letter.
            FT_Glyph_Stroke(&image, stroker, 1);
            FT_Stroker_Done(stroker);
        }
    }
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(image);
        out.width = static_cast<int>(bitmap->bitmap.width);
        out.height = static_cast<int>(bitmap->bitmap.rows);
        out.left = bitmap->left;
        out.top = bitmap->top;
        out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        for (int y = 0; y < out.height; ++y) {
            const uint8_t* row = bitmap->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap->bitmap.pitch;
            std::copy(row, row + out.width, out.alpha.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
        }
    }
    FT_Done_Glyph(image);
    return out;
}

}  // namespace vh
