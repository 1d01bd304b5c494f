#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "presentation/catalogue/game_resources.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

SpriteHandle Picture(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = glm::vec2(64.0f);
    return sprite;
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        auto resources = std::make_unique<GameResources>();
        resources->_iconsTextureData._placeholder = {"placeholder", placeholder, {}};
        resources->_iconsTextureData._sprites.push_back({"Soft", soft, {}});
        resources->_iconsTextureData._emotions.push_back({"Happy", Picture("happy"), {}});
        resources->_iconsTextureData._textures.push_back({"BigCoin", bigCoin, {}});
        resources->_sounds.push_back({SoundType::Button, click});
        resources->_music.push_back({MusicType::Battle, battle});
        resources->SocialNetworkLinks.push_back({SocialNetwork::Vk, "https://example.org/varnhold"});
        GameResources::Use(std::move(resources));
    }
    void TearDown() override { GameResources::Reset(); }

    test::LogCapture log;
    SpriteHandle placeholder = Picture("icon_placeholder");
    SpriteHandle soft = Picture("soft");
    SpriteHandle bigCoin = Picture("big_coin");
    std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("click", nullptr, 0.05);
    std::shared_ptr<AudioClip> battle = std::make_shared<AudioClip>("battle", nullptr, 27.0);
};

TEST_F(Resources, SpritesAreFoundIgnoringCaseAndUnknownNamesGetTheCachedPlaceholder) {
    GameResources& resources = GameResources::Me();
    EXPECT_EQ(resources.GetSprite("Soft"), soft);
    EXPECT_EQ(resources.GetSprite("soft"), resources.GetSprite("SOFT"));
    EXPECT_EQ(resources.GetSprite(SmallIcon::Soft), soft);

    // A texture row: a sprite made from the whole texture, named with the lower-case key, made once.
    const SpriteHandle coin = resources.GetSprite("bigcoin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "bigcoin");
    EXPECT_EQ(resources.GetSprite("BIGCOIN"), coin);

    SpriteHandle found;
    EXPECT_FALSE(resources.TryGetSprite("Mystery", found));  // never the placeholder
    EXPECT_EQ(found, nullptr);
    const SpriteHandle mystery = resources.GetSprite("Mystery");
    ASSERT_TRUE(mystery);
    EXPECT_EQ(mystery->name, "mystery");
    EXPECT_EQ(mystery->size, placeholder->size);
    EXPECT_EQ(resources.GetSprite("mystery"), mystery);  // cached under the asked name
    EXPECT_TRUE(resources.TryGetSprite("MYSTERY", found));
    EXPECT_EQ(found, mystery);
    EXPECT_TRUE(resources.TryGetSprite("happy", found));  // every sprite group is searched
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Resources, ClipsLinksAndIconsByValue) {
    EXPECT_EQ(GameResources::GetAudioClip(SoundType::Button), click);
    EXPECT_EQ(GameResources::GetAudioClip(MusicType::Battle), battle);
    EXPECT_EQ(GameResources::GetAudioClip(MusicType::Meta), nullptr);
    EXPECT_EQ(GameResources::Me().GetSocialNetworkLink(SocialNetwork::Vk), "https://example.org/varnhold");
    EXPECT_EQ(GameResources::Me().GetSocialNetworkLink(SocialNetwork::Discord), "");

    struct Case {
        RoomType room;
        bool storage;
        SmallIcon icon;
    };
    for (const Case& c :
         {Case{RoomType::DiningRoom, true, SmallIcon::FoodStorage}, Case{RoomType::DiningRoom, false, SmallIcon::Food},
          Case{RoomType::GoldMine, true, SmallIcon::SoftStorage}, Case{RoomType::GoldMine, false, SmallIcon::Soft},
          Case{RoomType::Bank, false, SmallIcon::SoftStorage},
          Case{RoomType::PrincipalRoom, true, SmallIcon::BattleTickets},
          Case{RoomType::Stairs, false, SmallIcon::None}}) {
        EXPECT_EQ(GameResourcesTools::GetCorrespondingIcon(c.room, c.storage), c.icon) << EnumName(c.room);
    }
    EXPECT_EQ(GameResourcesTools::AddIcon(25, SmallIcon::Soft), "<sprite name=soft> 25");
    EXPECT_EQ(GameResources::LocationToNPC().at(6), Npc::Pierce);
    EXPECT_EQ(GameResources::BossToNPC().at("Boss_2"), Npc::Croc);
}

TEST(ResourceAsset, TheShippedAssetNamesEverySoundTheGamePlays) {
    test::LogCapture log;
    std::vector<std::string> files;
    GameResources::Configure(std::string(VH_SOURCE_DIR) + "/assets/catalogue", [&](const std::string& file) {
        files.push_back(file);
        return std::make_shared<AudioClip>(file, nullptr, 1.0);
    });
    GameResources::Init();
    for (const SoundType type : {SoundType::Button}) {
        EXPECT_TRUE(GameResources::GetAudioClip(type)) << EnumName(type);
    }
    for (const MusicType type : {MusicType::Meta, MusicType::Battle}) {
        EXPECT_TRUE(GameResources::GetAudioClip(type)) << EnumName(type);
    }
    for (const std::string& file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
    GameResources::Reset();
    GameResources::Configure({}, nullptr);
}

}  // namespace
}  // namespace vh
