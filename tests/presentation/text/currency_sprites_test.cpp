#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "balance/data/enum_text.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localizations_container.h"
#include "balance/localization/text_icons.h"
#include "core/enums/currency_enums.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/sprite_library.h"
#include "engine/text/rich_text.h"

namespace vh {
namespace {

class CurrencySprites : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteLibrary::Instance().Reset();
        ASSERT_GT(AtlasLoader::LoadAll(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, 1), 0);
    }
    void TearDown() override { SpriteLibrary::Instance().Reset(); }

    /// The inline sprite names of a rich text.
    static std::set<std::string> SpritesOf(const std::string& text) {
        std::set<std::string> names;
        for (const RichElement& element : ParseRichText(text).elements) {
            if (element.codepoint == 0) {
                names.insert(element.sprite);
            }
        }
        return names;
    }
};

// A "$food" in a shipped text becomes the food's inline sprite when the texts load: every marker must name a
// currency (or it stays as written, dollar sign and all) and every sprite so named must be baked, or the text shows
// the magenta placeholder and logs an error each time it is drawn.
TEST_F(CurrencySprites, EveryMarkerInTheShippedTextsShowsABakedSprite) {
    const auto texts = BalanceLoader::LoadTexts(std::filesystem::path(VH_SOURCE_DIR) / "assets/texts");
    ASSERT_TRUE(texts);
    const std::regex leftover(R"(\$[a-z]+)");
    std::set<std::string> shown;
    for (const LocalizationData& row : texts->Localization) {
        for (const std::string& text : row.Translations) {
            std::smatch found;
            EXPECT_FALSE(std::regex_search(text, found, leftover))
                << row.Token << ": '" << found.str() << "' names no currency";
            for (const std::string& sprite : SpritesOf(text)) {
                shown.insert(sprite);
                EXPECT_TRUE(SpriteLibrary::Instance().Has(sprite)) << row.Token << " shows '" << sprite << "'";
            }
        }
    }
    // The shipped texts do use the markers, so the loop above had something to check.
    EXPECT_TRUE(shown.contains("aidkit"));
    EXPECT_TRUE(shown.contains("food"));
}

// Screens also build a currency's icon in code (a price, "Need: <icon> 40"), for any currency.
TEST_F(CurrencySprites, EveryCurrencysTextIconIsBaked) {
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        if (currency == CurrencyType::None) {
            continue;
        }
        const std::set<std::string> sprites = SpritesOf(TextIcons::GetTextIcon(currency));
        ASSERT_EQ(sprites.size(), 1u) << EnumName(currency);
        EXPECT_TRUE(SpriteLibrary::Instance().Has(*sprites.begin())) << EnumName(currency);
    }
}

}  // namespace
}  // namespace vh
