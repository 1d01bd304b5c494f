#include <gtest/gtest.h>

#include <string>

#include "core/tools/text_case.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/sprite_library.h"
#include "core/enums/unit_enums.h"

namespace vh::characters {
namespace {

// Screens ask the icon sheet for a story character by its name, a location's boss by "boss_preview_{location}"
// and a unit card's back by the unit type's name followed by "back", all in lower case.
TEST(Portraits, EveryCharacterBossPreviewAndCardBackIsOnTheIconSheet) {
    SpriteLibrary library;
    ASSERT_GT(AtlasLoader::LoadPage(library, VH_BAKED_ART_DIR, "portraits", 1), 0);

    for (Npc npc : EnumValues<Npc>()) {
        const SpriteHandle portrait = library.Find(TextCase::ToLower(EnumName(npc)));
        ASSERT_NE(portrait, nullptr) << EnumName(npc);
        EXPECT_EQ(portrait->size, glm::vec2(256.0f, 256.0f)) << EnumName(npc);
    }
    // The campaign's seven locations, each with its boss.
    for (int location = 0; location < 7; ++location) {
        EXPECT_TRUE(library.Has("boss_preview_" + std::to_string(location))) << location;
    }
    EXPECT_FALSE(library.Has("boss_preview_7"));
    for (UnitType type : EnumValues<UnitType>()) {
        if (type != UnitType::None) {
            EXPECT_TRUE(library.Has(TextCase::ToLower(std::string(EnumName(type)) + "Back"))) << EnumName(type);
        }
    }
}

}  // namespace
}  // namespace vh::characters
