/*
 * Pins down how a skin is put together from named parts: its hash, the sorting of parts into
 * slots, the matching by text and the loading from XML. The hash cases use fixed expected numbers,
 * so a change to the hash or to the order of parts shows up at once. The hash is stored on first
 * use, which makes the order of copying, changing and hashing matter in these tests.
 */
#include <gtest/gtest.h>

#include "../log_capture.h"
#include "characters/skins/unit_skin.h"
#include "characters/skins/unit_skins_container.h"

namespace vh::characters {
namespace {

// Writes the fields directly through member pointers, so the values skip the sorting by name that
// AddPart does and can be short texts such as "b1".
UnitSkin WithParts(std::initializer_list<std::pair<std::string UnitSkin::*, const char*>> parts) {
    UnitSkin skin;
    for (const auto& [field, value] : parts) {
        skin.*field = value;
    }
    return skin;
}

TEST(UnitSkinHash, MatchesTheWorkedValuesOverUtf16CodeUnits) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"abc", 1099313834},
        {"b1h2geek", 1517345621},
        {"\xC3\xA9", 372029253},           // é: one code unit
        {"\xF0\x9F\x98\x80", 1126268081},  // an emoji: two surrogates
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkinTextHash(c.text), c.hash) << c.text;
    }
}

// Body, Hair and Clothes join to "b1h2geek", which is why the value equals that text's hash in the
// test above.
TEST(UnitSkinHash, JoinsTheTenHashedPartsInOrderWithoutSeparators) {
    EXPECT_EQ(UnitSkin{}.Hash(), 371857150);
    const UnitSkin geek = WithParts({{&UnitSkin::Body, "b1"}, {&UnitSkin::Hair, "h2"}, {&UnitSkin::Clothes, "geek"}});
    EXPECT_EQ(geek.Hash(), 1517345621);

    const UnitSkin full = WithParts({{&UnitSkin::Body, "m_body_1"},
                                     {&UnitSkin::Hair, "m_hair_spiky"},
                                     {&UnitSkin::Nose, "m_nose_1"},
                                     {&UnitSkin::Mouth, "m_mouth_smile"},
                                     {&UnitSkin::Brows, "m_brows_1"},
                                     {&UnitSkin::Eyes, "m_eyes_1"},
                                     {&UnitSkin::Clothes, "m_clothes_geek_1"}});
    EXPECT_EQ(full.Hash(), -1894989844);

    // Parts join without separators, so a boundary moved between parts collides.
    EXPECT_EQ(WithParts({{&UnitSkin::Body, "ab"}, {&UnitSkin::Hair, "c"}}).Hash(),
              WithParts({{&UnitSkin::Body, "a"}, {&UnitSkin::Hair, "bc"}}).Hash());
}

TEST(UnitSkinHash, IgnoresNameMaskDecorAndSpecialButNotSuitAndIsCachedUntilCloned) {
    const UnitSkin base = WithParts({{&UnitSkin::Body, "b1"}, {&UnitSkin::Hair, "h2"}, {&UnitSkin::Clothes, "geek"}});
    // Copied before base is hashed, so the hash of other is worked out from its own fields.
    UnitSkin other = base;
    other.Name = "another";
    other.Mask = "m_Kid_hero_mask";
    other.Special = "promo";
    other.Decor = {"m_decor_cap"};
    EXPECT_EQ(other.Hash(), base.Hash());
    // The line above has hashed base, so this skin is built from its parts again and cannot start
    // with a stored hash.
    UnitSkin suited = WithParts({{&UnitSkin::Body, "b1"}, {&UnitSkin::Hair, "h2"}, {&UnitSkin::Clothes, "geek"}});
    suited.Suit = "m_suit_1";
    EXPECT_NE(suited.Hash(), base.Hash());

    UnitSkin cached = base;
    const int32_t before = cached.Hash();
    // The new hair replaces "h2" in the field, yet the stored hash stays as it was.
    cached.AddPart("m_hair_other");
    EXPECT_EQ(cached.Hair, "m_hair_other");
    EXPECT_EQ(cached.Hash(), before);  // the cache is never cleared
    cached.RemovePart("b1");
    EXPECT_EQ(cached.Hash(), before);

    const auto clone = cached.Clone();
    EXPECT_NE(clone->Hash(), before);  // computed afresh from the changed parts
    EXPECT_EQ(base.Clone()->Hash(), base.Hash());
}

// The order in which slot words are tried decides, not their place in the name: "m_hair_skins_1"
// goes to Skins although hair comes first. A word also counts inside a longer one, so "m_chair"
// holds hair and "f_surface" holds face. Letter case is ignored for the match.
TEST(UnitSkinParts, FileUnderTheFirstSlotWordAndKeepTheirCase) {
    struct Case {
        const char* name;
        UnitSkin::Slot slot;
    };
    const Case cases[] = {
        {"m_hair_skins_1", UnitSkin::Slot::Skins},   {"m_Body_2", UnitSkin::Slot::Body},
        {"f_surface", UnitSkin::Slot::Face},         {"m_chair", UnitSkin::Slot::Hair},
        {"m_clothes_geek", UnitSkin::Slot::Clothes}, {"m_decor_cap", UnitSkin::Slot::Decor},
        {"f_Torch_hero_mask", UnitSkin::Slot::Mask}, {"m_suit_1", UnitSkin::Slot::Suit},
        {"pistol_1", UnitSkin::Slot::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitSkin::ClassifyPart(c.name), c.slot) << c.name;
    }

    // Decor is the slot that collects several parts, in the order given. The mask name is made
    // from gender and type, here "m" and "bully".
    const UnitSkin skin("kid", UnitGender::Boy, UnitClass::Kid, UnitType::Bully,
                        {"m_Body_2", "m_decor_cap", "m_decor_badge", "m_mask_x", "pistol_1"});
    EXPECT_EQ(skin.Body, "m_Body_2");
    EXPECT_EQ(skin.Decor, (std::vector<std::string>{"m_decor_cap", "m_decor_badge"}));
    EXPECT_EQ(skin.Mask, "m_decor_bully_hero_mask");  // derived after the parts, over a listed mask
    EXPECT_EQ(skin.GetSkinGender(), UnitGender::Boy);
    // A gender of None throws instead of producing a skin without a proper mask name.
    EXPECT_THROW(UnitSkin("x", UnitGender::None, UnitClass::Kid, UnitType::Bully, {}), std::out_of_range);

    UnitSkin masked = skin;
    masked.RemovePart("m_decor_bully_hero_mask");  // only in Mask: nothing changes
    EXPECT_EQ(masked.Mask, skin.Mask);
    masked.RemovePart("m_decor_cap");
    EXPECT_EQ(masked.Decor, (std::vector<std::string>{"m_decor_badge"}));
}

TEST(UnitSkinMatches, AreContainmentTestsOnClothesAndSpecial) {
    UnitSkin skin;
    skin.Clothes = "m_clothes_foe_Loc2_miniboss";
    EXPECT_TRUE(skin.IsTypeMatch(UnitType::Boss));  // "miniboss" holds "boss"
    EXPECT_TRUE(skin.IsEnemy());
    EXPECT_TRUE(skin.IsLocationMatch("Loc2"));
    // An empty location asks for nothing in particular and so matches.
    EXPECT_TRUE(skin.IsLocationMatch(""));
    EXPECT_FALSE(skin.IsLocationMatch("Loc3"));
    EXPECT_FALSE(skin.IsSpecialUnit());
}

TEST(UnitSkinsContainer, LoadsBothListsAndNamesFileAndLineOfABadSkin) {
    testing::LogCapture log;
    const auto container = UnitSkinsContainer::ParseText(R"(<UnitSkins>
  <Player>
    <Skin name="kid_a" gender="Girl" type="Geek" body="f_body_1" clothes="f_clothes_geek_1" decor="f_decor_a;f_decor_b">
      <Attachment slot="hand1" name="pistol_1"/>
    </Skin>
    <Skin name="broken" gender="Robot"/>
  </Player>
  <Enemy><Skin name="foe_a" gender="Boy" class="Monster" clothes="m_clothes_foe_Loc1" colour="red"/></Enemy>
</UnitSkins>)",
                                                         "skins.xml");
    ASSERT_NE(container, nullptr);
    // The skin with the unknown gender is dropped, while the rest of its list still loads.
    ASSERT_EQ(container->_skins.size(), 1u);
    const UnitSkin& kid = *container->_skins[0];
    // No mask is listed in the text; it comes from Girl and Geek.
    EXPECT_EQ(kid.Mask, "f_decor_geek_hero_mask");
    // The decor text is split at its semicolon into two parts.
    EXPECT_EQ(kid.Decor.size(), 2u);
    ASSERT_EQ(kid.Attachments.size(), 1u);
    EXPECT_EQ(kid.Attachments[0]->ToString(), "K: hand1 V: pistol_1");
    // The enemy is kept even though its line is reported below, so an error in the log does not
    // have to mean a lost skin.
    ASSERT_EQ(container->_enemySkins.size(), 1u);
    EXPECT_EQ(container->_enemySkins[0]->UnitClass, UnitClass::Monster);
    // Exactly two reports are expected, the player list's before the enemy list's.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("skins.xml:6"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("skins.xml:8"), std::string::npos) << log.errors[1];
}

}  // namespace
}  // namespace vh::characters
