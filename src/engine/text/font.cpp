#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/text/pair_kerning.h"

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
    std::unique_ptr<PairKerning> pairs;  // from the positioning table, when the font has no older kerning table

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
    if (!FT_HAS_KERNING(impl->face)) {
        FT_ULong length = 0;
        const FT_ULong tag = FT_MAKE_TAG('G', 'P', 'O', 'S');
        if (FT_Load_Sfnt_Table(impl->face, tag, 0, nullptr, &length) == 0 && length > 0) {
            std::vector<uint8_t> table(length);
            if (FT_Load_Sfnt_Table(impl->face, tag, 0, table.data(), &length) == 0) {
                impl->pairs = std::make_unique<PairKerning>(std::move(table));
            }
        }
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

bool Font::HasKerning() const {
    return FT_HAS_KERNING(_impl->face) || (_impl->pairs && !_impl->pairs->Empty());
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) const {
    if (!HasKerning() || left == 0 || right == 0) {
        return 0;
    }
    if (_impl->pairs) {
        const int units = _impl->pairs->Adjustment(static_cast<uint16_t>(left), static_cast<uint16_t>(right));
        return static_cast<float>(units) * static_cast<float>(pixelSize) / static_cast<float>(_impl->face->units_per_EM);
    }
    _impl->SetSize(pixelSize);
    FT_Vector delta{};
    if (FT_Get_Kerning(_impl->face, left, right, FT_KERNING_UNFITTED, &delta) != 0) {
        return 0;
    }
    return static_cast<float>(delta.x) * kFrom26Dot6;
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
