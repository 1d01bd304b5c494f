#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

class TextLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = vh::Font::OpenDefault().release(); }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override { ASSERT_NE(font, nullptr) << "the game's typeface is not installed"; }

    static vh::TextLayoutResult Set(std::string_view text, vh::TextSettings settings = {}) {
        return vh::LayoutText(*font, vh::ParseRichText(text), settings);
    }

    static vh::Font* font;
};
vh::Font* TextLayout::font = nullptr;

TEST(RichText, TagsAreTakenOutAndCountedAsTheirCharacters) {
    const auto text = vh::ParseRichText("<color=#FF0000>ab</color><sprite name=Soft>");
    EXPECT_EQ(text.CharacterCount(), 3u);
    EXPECT_TRUE(text.elements[0].style.colorSet);
    EXPECT_EQ(text.elements[1].style.color, 0xFF0000FFu);
    EXPECT_EQ(text.elements[2].sprite, "soft");
    EXPECT_FALSE(text.elements[2].style.colorSet);

    const auto nested = vh::ParseRichText("<size=150%><voffset=-0.14em><b>x</b></voffset></size>y<mspace=0.6em>1");
    ASSERT_EQ(nested.CharacterCount(), 3u);
    EXPECT_FLOAT_EQ(nested.elements[0].style.sizeScale, 1.5f);
    EXPECT_FLOAT_EQ(nested.elements[0].style.voffsetEm, -0.14f);
    EXPECT_TRUE(nested.elements[0].style.bold);
    EXPECT_FLOAT_EQ(nested.elements[1].style.sizeScale, 1.0f);
    EXPECT_FLOAT_EQ(nested.elements[2].style.monospaceEm, 0.6f);

    EXPECT_EQ(vh::StripRichTags("a<i>b</i> <color=red>c"), "a<i>b</i> <color=red>c");  // not ours: kept as text
    EXPECT_EQ(vh::StripRichTags("Цена: <sprite name=hard>25"), "Цена: 25");
}

TEST_F(TextLayout, OneLineHasTheFontsHeightAndAdvancesAddUp) {
    vh::TextSettings settings;
    settings.fontSize = 40;
    const auto line = Set("Upgrade", settings);
    const auto metrics = font->Metrics(40);
    ASSERT_EQ(line.lines.size(), 1u);
    EXPECT_NEAR(line.height, metrics.ascender + metrics.descender, 1e-3);
    EXPECT_GT(line.width, 100.0f);
    const auto twice = Set("UpgradeUpgrade", settings);
    EXPECT_NEAR(twice.width, 2 * line.width, 2.0f);  // kerning across the join may move it a little
    EXPECT_FALSE(line.overflow);
}

TEST_F(TextLayout, WrapsWithinTheWidthAndBreaksAtSpaces) {
    vh::TextSettings settings;
    settings.fontSize = 24;
    settings.maxWidth = 200;
    const auto text = Set("The quick brown fox jumps over the lazy dog by the school gates", settings);
    EXPECT_GE(text.lines.size(), 3u);
    for (const auto& line : text.lines) {
        EXPECT_LE(line.width, 200.01f);
        // A line never starts inside a word: the element before it is a space.
        if (line.first > 0) {
            EXPECT_EQ(vh::ParseRichText("The quick brown fox jumps over the lazy dog by the school gates")
                          .elements[text.glyphs[line.first].element - 1]
                          .codepoint,
                      U' ');
        }
    }
    EXPECT_FALSE(text.overflow);

    settings.maxWidth = 60;  // one word wider than the box is cut inside
    const auto cut = Set("Headmistress", settings);
    EXPECT_GE(cut.lines.size(), 2u);
}

TEST_F(TextLayout, RussianIsSetAndAlignedAndShrinksToFit) {
    EXPECT_NE(font->GlyphIndex(U'Ж'), 0u);
    EXPECT_NE(font->GlyphIndex(U'ё'), 0u);
    vh::TextSettings settings;
    settings.fontSize = 48;
    settings.maxWidth = 300;
    settings.maxHeight = 60;
    settings.wrap = false;
    settings.align = vh::TextAlign::Center;
    const auto wide = Set("Улучшить здание", settings);
    EXPECT_TRUE(wide.overflow);

    settings.autoSize = true;
    settings.minFontSize = 14;
    const auto fitted = Set("Улучшить здание", settings);
    EXPECT_FALSE(fitted.overflow);
    EXPECT_LT(fitted.fontSize, 48.0f);
    EXPECT_GE(fitted.fontSize, 14.0f);
    EXPECT_NEAR(fitted.glyphs.front().x, (300 - fitted.width) / 2, 0.5f);  // centred

    settings.minFontSize = 40;  // cannot shrink far enough: reported
    EXPECT_TRUE(Set("Улучшить здание", settings).overflow);
}

TEST_F(TextLayout, OutlinedGlyphsAreWiderThanFilledOnes) {
    const uint32_t glyph = font->GlyphIndex(U'Д');
    const auto fill = font->Rasterize(glyph, 32, false, 0);
    const auto outline = font->Rasterize(glyph, 32, false, 3);
    ASSERT_GT(fill.width, 0);
    EXPECT_NEAR(outline.width, fill.width + 6, 2);
    EXPECT_EQ(fill.alpha.size(), static_cast<std::size_t>(fill.width * fill.height));
}

}  // namespace

namespace {

TEST_F(TextLayout, PairsAreKernedInBothScripts) {
    vh::TextSettings settings;
    settings.fontSize = 40;
    for (const auto& [first, second] : {std::pair{"A", "V"}, std::pair{"Т", "у"}, std::pair{"Г", "."}}) {
        const float together = Set(std::string(first) + second, settings).width;
        const float apart = Set(first, settings).glyphs[0].advance + Set(second, settings).width;
        EXPECT_LT(together, apart - 1.0f) << first << second;
    }
    // Kerning reaches across a colour or weight change, as the pair is still set side by side.
    EXPECT_NEAR(Set("A<color=#FF0000>V</color>", settings).width, Set("AV", settings).width, 1e-3f);
}

TEST_F(TextLayout, LigaturesAndMarksKeepEveryCharacter) {
    vh::TextSettings settings;
    settings.fontSize = 40;
    // A ligature is one glyph drawn for two characters; the second stays an element of its own, undrawn.
    const auto fi = Set("fi", settings);
    ASSERT_EQ(fi.glyphs.size(), 2u);
    EXPECT_NE(fi.glyphs[0].glyph, font->GlyphIndex('f'));
    EXPECT_EQ(fi.glyphs[1].element, 1u);
    EXPECT_EQ(fi.glyphs[1].glyph, 0u);
    EXPECT_EQ(fi.characterCount, 2u);

    // A letter followed by its combining mark sets as the composed letter would, in either script.
    for (const auto& [composed, decomposed] :
         {std::pair{"й", "и\u0306"}, std::pair{"ё", "е\u0308"}, std::pair{"é", "e\u0301"}}) {
        const auto whole = Set(composed, settings);
        const auto parts = Set(decomposed, settings);
        EXPECT_NEAR(parts.width, whole.width, 1e-3f) << composed;
        EXPECT_EQ(parts.glyphs.front().glyph, whole.glyphs.front().glyph) << composed;
        EXPECT_EQ(parts.characterCount, 2u);
    }

    // A word too long for its line is never cut between a letter and its mark.
    settings.maxWidth = 60;
    const std::string word = "и\u0306и\u0306и\u0306и\u0306и\u0306и\u0306";
    const auto cut = Set(word, settings);
    ASSERT_GE(cut.lines.size(), 2u);
    for (const auto& line : cut.lines) {
        EXPECT_EQ(cut.glyphs[line.first].element % 2, 0u) << "a line starts at a mark";
        EXPECT_LE(line.width, 60.01f);
    }
}

}  // namespace

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"

namespace {

TEST_F(TextLayout, ATypedTipDrawsExactlyItsVisibleCharactersOutlinesFirst) {
    vh::GlyphAtlas atlas(*font);
    const auto rich = vh::ParseRichText("Жми <color=#FF0000>сюда</color>");
    vh::TextSettings settings;
    settings.fontSize = 30;
    const auto layout = vh::LayoutText(*font, rich, settings);
    vh::TextPaint paint;
    paint.outlineWidth = 2;
    paint.visibleCharacters = 5;  // "Жми с": four letters with ink, one space
    vh::DrawList list;
    vh::DrawText(list, atlas, vh::SpriteLibrary::Instance(), rich, layout, paint, {100, 600}, 1.0f);
    EXPECT_EQ(list.Vertices().size(), 4u * 4 * 2);  // outline and fill quads for each inked letter
    EXPECT_EQ(list.DrawCalls(), 1u);                // one atlas page, one call
    // The last quad is the red "с", the first ones are the dark outlines.
    EXPECT_EQ(list.Vertices().back().color, (vh::Color32{255, 0, 0, 255}));
    EXPECT_EQ(list.Vertices().front().color, (vh::Color32{0x2b, 0x1d, 0x3a, 255}));
    EXPECT_GT(list.Vertices().front().position.y, 560.0f);  // below the top of the box, above its baseline area
    EXPECT_LT(list.Vertices().front().position.y, 600.0f);
}

}  // namespace

namespace {

TEST_F(TextLayout, GlyphsFillTheLowFirstPageAndATallOneOpensAFullPageItsQuadsMapInto) {
    vh::GlyphAtlas atlas(*font);
    const uint32_t w = font->GlyphIndex(U'W');
    const auto small = atlas.Get(w, 24, false, 0.0f);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->page, 0u);
    EXPECT_EQ(atlas.Page(0)->Height(), vh::GlyphAtlas::kFirstPageHeight);

    // Taller than the first page holds: it goes to a page of full height, which later glyphs then fill.
    const auto tall = atlas.Get(w, 400, false, 0.0f);
    ASSERT_TRUE(tall);
    ASSERT_GT(tall->height, vh::GlyphAtlas::kFirstPageHeight);
    EXPECT_EQ(tall->page, 1u);
    EXPECT_EQ(atlas.Page(1)->Height(), vh::GlyphAtlas::kPageHeight);
    EXPECT_EQ(atlas.Get(font->GlyphIndex(U'Ж'), 24, false, 0.0f)->page, 1u);

    // A quad's texture coordinates are fractions of its own page, whatever that page's height.
    const auto rich = vh::ParseRichText("W");
    for (const auto& [size, image, page] : {std::tuple{24.0f, *small, 0u}, std::tuple{400.0f, *tall, 1u}}) {
        vh::TextSettings settings;
        settings.fontSize = size;
        const auto layout = vh::LayoutText(*font, rich, settings);
        std::vector<vh::TextQuad> quads;
        vh::BuildTextQuads(atlas, vh::SpriteLibrary::Instance(), rich, layout, vh::TextPaint{}, 1.0f, quads);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].texture, atlas.Page(page));
        EXPECT_FLOAT_EQ(quads[0].uvBottomRight.y - quads[0].uvTopLeft.y,
                        static_cast<float>(image.height) / static_cast<float>(atlas.Page(page)->Height()));
    }
}

}  // namespace
