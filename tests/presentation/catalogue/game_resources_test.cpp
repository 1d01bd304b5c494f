/*
 * Exercises the resource catalogue twice over: on a small table filled in memory, and on the
 * shipped assets read from the source tree. The in-memory tests pin down the lookup rules, such as
 * case folding, what is cached and what a miss answers. The shipped tests load baked atlas pages,
 * read the real catalogue and follow its rows to sprites, unit bodies and snapshot settings. The
 * last test damages a copy of the shipped XML and reads the load error. GameResources,
 * SpriteLibrary and ContentRoot are shared by the whole process, so what a test installs there has
 * to be taken out again before the next one runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "characters/animation/animation_info_object.h"
#include "characters/visual/meta_unit_asset.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/game_resources.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"
#include "support/engine/test_sprite.h"

namespace vh {
namespace {

using test::Picture;

// Installs a hand-filled catalogue for one test at a time. The pictures and clips are members, so
// a test can compare the answer with the very handle that went into the row. Members are
// constructed before SetUp runs, which is why SetUp can already use them.
class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        auto resources = std::make_unique<GameResources>();
        resources->_iconsTextureData._placeholder = {{"placeholder", placeholder}, {}};
        resources->_iconsTextureData._sprites.push_back({{"Soft", soft}, {}});
        resources->_iconsTextureData._emotions.push_back({{"Happy", Picture("happy")}, {}});
        // This row goes into the texture table, so it takes the path where a sprite has to be made
        // on request. The capitals in its key let the test tell the made sprite's lower-case name
        // from the key as written.
        resources->_iconsTextureData._textures.push_back({{"BigCoin", bigCoin}, {}});
        resources->_sounds.push_back({SoundType::Button, click});
        // Battle has a clip and Meta is left without one, which gives the clip test a music type
        // to miss.
        resources->_music.push_back({{MusicType::Battle, battle}, {}});
        resources->SocialNetworkLinks.push_back({SocialNetwork::Vk, "https://example.org/varnhold"});
        // The move hands the catalogue over and leaves the local pointer null, so the rows are
        // filled in before this call. Tests reach the installed object through Me().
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
    // The enum overload ends at the same row as the text key "Soft".
    EXPECT_EQ(resources.GetSprite(SmallIcon::Soft), soft);

    // A texture row: a sprite made from the whole texture, named with the lower-case key, made once.
    const SpriteHandle coin = resources.GetSprite("bigcoin");
    // A null handle ends the test here, before the next line reads through it.
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "bigcoin");
    EXPECT_EQ(resources.GetSprite("BIGCOIN"), coin);

    SpriteHandle found;
    // This miss has to be checked before GetSprite is asked for the same name, because GetSprite
    // leaves an entry behind that would turn the answer to true.
    EXPECT_FALSE(resources.TryGetSprite("Mystery", found));  // never the placeholder
    EXPECT_EQ(found, nullptr);
    const SpriteHandle mystery = resources.GetSprite("Mystery");
    ASSERT_TRUE(mystery);
    EXPECT_EQ(mystery->name, "mystery");
    // The answer to an unknown name is a sprite of its own: it has the placeholder's size but
    // carries the asked name in lower case.
    EXPECT_EQ(mystery->size, placeholder->size);
    EXPECT_EQ(resources.GetSprite("mystery"), mystery);  // cached under the asked name
    // The name that failed above now succeeds, since GetSprite cached its answer. A true result
    // therefore does not prove that the catalogue has a row for the name.
    EXPECT_TRUE(resources.TryGetSprite("MYSTERY", found));
    EXPECT_EQ(found, mystery);
    EXPECT_TRUE(resources.TryGetSprite("happy", found));  // every sprite group is searched
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Resources, ClipsLinksAndIconsByValue) {
    EXPECT_EQ(GameResources::GetAudioClip(SoundType::Button), click);
    EXPECT_EQ(GameResources::GetAudioClip(MusicType::Battle), battle);
    // A type without a row answers null for a clip, and a network without a row answers an empty
    // text for a link. Neither throws.
    EXPECT_EQ(GameResources::GetAudioClip(MusicType::Meta), nullptr);
    EXPECT_EQ(GameResources::Me().GetSocialNetworkLink(SocialNetwork::Vk), "https://example.org/varnhold");
    EXPECT_EQ(GameResources::Me().GetSocialNetworkLink(SocialNetwork::Discord), "");

    // One room, the storage flag and the icon expected for the pair. The flag matters for some
    // rooms: DiningRoom gives FoodStorage with it and Food without. Bank gives SoftStorage even
    // when the flag is false, and Stairs has no icon at all.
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
    // The tag comes before the amount and holds the icon's name in lower case, so Soft with 25
    // becomes "<sprite name=soft> 25".
    EXPECT_EQ(GameResourcesTools::AddIcon(25, SmallIcon::Soft), "<sprite name=soft> 25");
    // Lookup with at() throws when the entry is absent, so a lost row fails the test instead of
    // comparing against a default value.
    EXPECT_EQ(GameResources::LocationToNPC().at(6), Npc::Pierce);
    EXPECT_EQ(GameResources::BossToNPC().at(BattleVisual::Boss_2), Npc::Croc);
}

TEST(ResourceAsset, TheShippedAssetNamesEverySoundTheGamePlays) {
    test::LogCapture log;
    std::vector<std::string> files;
    // The loader notes the path it is given and answers an empty clip of that name. The load can
    // then run without decoding audio, and the noted paths are checked against the disk
    // afterwards.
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
    // The loader given above holds a reference to the local list of files, so it is replaced
    // before that list goes out of scope.
    GameResources::Configure({}, nullptr);
}

TEST_F(Resources, AUnitTypeFindsItsFirstBodyTemplateAndAnUnlistedTypeNone) {
    // Geek is listed twice on purpose, so the order of the rows decides: the lookup stops at
    // "units/first_geek". The rows are set after the catalogue was installed and are still found,
    // so the lookup does not depend on an index built by Use.
    GameResources::Me().metaUnitAssets = {
        {UnitType::Geek, "units/first_geek"}, {UnitType::Nerd, "units/nerd"}, {UnitType::Geek, "units/second_geek"}};
    const GameResources::MetaUnitAssetRow* geek = GameResources::GetMetaUnitAsset(UnitType::Geek);
    ASSERT_NE(geek, nullptr);
    EXPECT_EQ(geek->Template, "units/first_geek");
    EXPECT_EQ(GameResources::GetMetaUnitAsset(UnitType::Nerd)->Template, "units/nerd");
    // Bully is a real type without a row and None is no type; both answer null, so a caller has to
    // check before reading Template.
    EXPECT_EQ(GameResources::GetMetaUnitAsset(UnitType::Bully), nullptr);
    EXPECT_EQ(GameResources::GetMetaUnitAsset(UnitType::None), nullptr);
    EXPECT_NE(GameResources::Avatars(), nullptr) << "the catalogue makes the avatar service";
}

TEST_F(Resources, RoomPicturesAreLookedUpByPathOnEveryCallAndNeverEnterTheIconCache) {
    // The path is a fixed folder and prefix followed by the enum name in lower case, with no
    // separator between its words: GoldMineTraining gives "room_goldminetraining".
    EXPECT_EQ(GameResources::RoomScreenshotPath(RoomType::GoldMine), "RoomsScreenshots/room_goldmine");
    EXPECT_EQ(GameResources::RoomScreenshotPath(RoomType::GoldMineTraining), "RoomsScreenshots/room_goldminetraining");
    EXPECT_EQ(GameResources::RoomScreenshotPath(RoomType::PrincipalRoom), "RoomsScreenshots/room_principalroom");

    // A room type without a shipped picture, given one for the test.
    GameResources& resources = GameResources::Me();
    SpriteLibrary& library = SpriteLibrary::Instance();
    // The steps below need a name the library does not hold yet. If a picture of that name were
    // already loaded, the first miss could not be shown.
    ASSERT_FALSE(library.Has("room_toilet"));
    EXPECT_EQ(resources.GetRoomScreenshot(RoomType::Toilet), nullptr) << "a missing picture is none";

    auto picture = std::make_shared<Sprite>();
    // The library knows the picture by the last part of its path, without the "RoomsScreenshots/"
    // folder. The page name is one used just here, so that RemovePage can take out this sprite and
    // leave the others.
    picture->name = "room_toilet";
    picture->page = "test_room_pictures";
    library.Add(picture);
    EXPECT_EQ(resources.GetRoomScreenshot(RoomType::Toilet), picture) << "an earlier miss is not remembered";
    SpriteHandle cached;
    EXPECT_FALSE(resources.TryGetSprite("room_toilet", cached)) << "room pictures are not icons";
    // Taking the page out serves twice: it sets up the next check, and it leaves the shared
    // library without the test's sprite.
    library.RemovePage("test_room_pictures");
    EXPECT_EQ(resources.GetRoomScreenshot(RoomType::Toilet), nullptr) << "nor is an earlier find";
    EXPECT_TRUE(log.Lines().empty());
}

// The room types the build panel offers: those the balance orders.
std::vector<RoomType> OrderedRoomTypes() {
    // A sheet that cannot be opened gives no lines and so an empty list, with no error. The caller
    // guards against that with a lower limit on the count.
    std::ifstream sheet(std::string(VH_SOURCE_DIR) + "/assets/balance/BuildingBalance/Order.tsv");
    std::vector<RoomType> types;
    std::string line;
    while (std::getline(sheet, line)) {
        std::istringstream cells(line);
        std::string label;
        std::string type;
        // The first cell is the label and the second the type, so a line starting "room", tab,
        // "GoldMine" adds GoldMine. A line with another label is passed over before its second
        // cell is read, and a type the enum does not know is skipped.
        if (std::getline(cells, label, '\t') && label == "room" && std::getline(cells, type, '\t')) {
            if (const auto value = EnumParse<RoomType>(type)) {
                types.push_back(*value);
            }
        }
    }
    return types;
}

// Sets the process up with the real content: the content root first, then the baked pages, then
// the catalogue. No clip loader is given, as these tests ask for no sounds. TearDown takes the
// same steps back in the opposite order.
class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put back the root that was in force before this test.
        _root = ContentRoot::Get();
        ContentRoot::Set(Assets());
        for (const char* page : kPages) {
            // A page that yields no sprites is a fatal failure, which makes GoogleTest skip the
            // test body but still run TearDown. TearDown therefore has to manage with pages that
            // were not loaded.
            ASSERT_GT(AtlasLoader::LoadPage(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, page, 1), 0) << page;
        }
        GameResources::Configure(Assets() + "/catalogue", nullptr);
        GameResources::Init();
    }
    void TearDown() override {
        GameResources::Reset();
        GameResources::Configure({}, nullptr);
        for (const char* page : kPages) {
            SpriteLibrary::Instance().RemovePage(page);
        }
        ContentRoot::Set(_root);
    }
    static std::string Assets() { return std::string(VH_SOURCE_DIR) + "/assets"; }

    // The HUD's page holds the offer buttons' pictures.
    static constexpr const char* kPages[] = {"kit",     "options", "portraits", "icons", "rooms_screenshots",
                                             "bubbles", "cards",   "hud"};
    test::LogCapture log;

private:
    std::string _root;
};

// Every row names a baked picture, and every name the screens ask for finds a row: the placeholder shows for none.
TEST_F(ShippedCatalogue, EveryIconRowAndEveryIconTheScreensAskForIsARealPicture) {
    GameResources& resources = GameResources::Me();
    const IconsTextureData& icons = resources._iconsTextureData;
    const SpriteHandle placeholder = icons._placeholder.Picture();
    ASSERT_TRUE(placeholder);
    // There are two placeholders, the one named by the catalogue and the one built into the
    // library. They must differ here, or the catalogue's own placeholder picture would not have
    // been found.
    ASSERT_NE(placeholder, SpriteLibrary::Placeholder());
    // The groups are listed by address so that the loop does not copy the tables.
    for (const auto* group :
         {&icons._textures, &icons._sprites, &icons._items, &icons._abilities, &icons._roles, &icons._emotions}) {
        for (const IconsTextureData::SpriteData& row : *group) {
            // The library is asked directly by sprite name, because GetSprite answers with a
            // sprite even for a name it does not know.
            EXPECT_TRUE(SpriteLibrary::Instance().Has(row.spriteName)) << row.Key << " names " << row.spriteName;
        }
    }
    for (const GameResources::OfferIcon& offer : resources.OfferIcons) {
        EXPECT_TRUE(SpriteLibrary::Instance().Has(offer.Picture.spriteName)) << offer.OfferId;
    }
    // Uses EXPECT checks alone, so one bad picture does not end the loops below, and the text
    // passed in tells which enum value failed.
    const auto real = [&](const SpriteHandle& sprite, const std::string& what) {
        EXPECT_TRUE(sprite) << what;
        EXPECT_NE(sprite, placeholder) << what << " answers the placeholder";
        EXPECT_NE(sprite, SpriteLibrary::Placeholder()) << what << " is not baked";
    };
    for (const SmallIcon icon : EnumValues<SmallIcon>()) {
        // None is the answer for rooms without an icon, so no picture is expected for it.
        if (icon != SmallIcon::None) {
            real(GameResourcesTools::GetSprite(icon), std::string(EnumName(icon)));
            real(GameResourcesTools::GetSmallSprite(icon), std::string(EnumName(icon)) + "Small");
        }
    }
    // No value is left out in this loop, unlike the icon loop above and the unit loop below.
    for (const Npc npc : EnumValues<Npc>()) {
        real(resources.GetSprite(npc), std::string(EnumName(npc)));
    }
    for (const UnitType type : EnumValues<UnitType>()) {
        if (type != UnitType::None) {
            real(resources.GetUnitBackground(type), std::string(EnumName(type)) + "Back");
        }
    }
    const std::vector<RoomType> rooms = OrderedRoomTypes();
    // An unread or mislabelled sheet would give an empty list, and the loop below would then pass
    // without checking anything.
    ASSERT_GE(rooms.size(), 10u);
    for (const RoomType room : rooms) {
        const SpriteHandle picture = resources.GetRoomScreenshot(room);
        // A missing room picture comes back as null and not as a placeholder, so testing the
        // handle is enough.
        ASSERT_TRUE(picture) << GameResources::RoomScreenshotPath(room);
        EXPECT_GT(picture->size.x, picture->size.y) << "a landscape card";
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(ShippedCatalogue, UnitBodiesAnimationInformationAndTheSnapshotSetUpAreTheShippedOnes) {
    GameResources& resources = GameResources::Me();
    World world;
    TemplateLibrary templates(Assets() + "/templates");
    // Goes round in a circle for each type: from the type to its row, from the row to the
    // template, and from the instantiated body back to the type its component reports. A row that
    // names another unit's body is caught at the last step.
    for (const UnitType type : {UnitType::Bully, UnitType::Geek, UnitType::Nerd, UnitType::Bohema, UnitType::Muscles}) {
        const GameResources::MetaUnitAssetRow* row = GameResources::GetMetaUnitAsset(type);
        ASSERT_NE(row, nullptr) << EnumName(type);
        Node* body = templates.Instantiate(world, row->Template, nullptr);
        ASSERT_NE(body, nullptr) << row->Template;
        const auto* asset = body->GetComponent<characters::MetaUnitAsset>();
        ASSERT_NE(asset, nullptr) << row->Template;
        EXPECT_EQ(asset->UnitType(), type) << row->Template << " is listed under the wrong type";
    }
    Node* view = templates.Instantiate(world, resources.metaUnit, nullptr);
    ASSERT_NE(view, nullptr) << "the unit view template is named and ships";
    EXPECT_EQ(view->Name(), "MetaUnitView");

    const auto info = resources.AnimationInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->KidSkeletonDataPairs.empty());
    // The same pointer on the second call shows that the information is kept after the first read.
    EXPECT_EQ(resources.AnimationInfo(), info) << "read once";

    const presentation::SnapshotSetup& setup = resources.SnapshotsSettings();
    presentation::SnapshotsSettings& settings = setup.Build(world);
    EXPECT_EQ(settings.ObjectImageLayer, 0);
    EXPECT_EQ(settings._snapshotWidth, 256);
    EXPECT_EQ(settings._snapshotHeight, 256);
    const Camera* camera = settings._snapshotCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    // The mask has one bit for each layer, so layer 0 gives 1 and layer 3 would give 8. Comparing
    // the whole mask also shows that no other layer is drawn.
    EXPECT_EQ(camera->CullingMask(), 1u << settings.ObjectImageLayer) << "the camera sees the shot layer alone";
    EXPECT_EQ(camera->Background().a, 0.0f) << "avatars have clear backgrounds";
    // With false, Build still gives settings but leaves them without a camera, so the reference
    // has to be checked before use.
    EXPECT_EQ(setup.Build(world, false)._snapshotCamera.Get(), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// A fault in the catalogue stops the start with the file and line of the row at fault.
TEST(ResourceAsset, AFaultyRowNamesItsFileAndLine) {
    const std::string shipped = std::string(VH_SOURCE_DIR) + "/assets/catalogue/GameResources.xml";
    std::ifstream in(shipped);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One edit of the shipped text and a part of the message it must cause. Neither text holds a
    // line break, so the edit leaves the line numbers as they were.
    struct Case {
        std::string from;
        std::string to;
        std::string message;
    };
    // The faults differ in kind: a template or linked file that does not exist, an unknown enum
    // name, a number out of range, a vector with two parts instead of three, and a word where a
    // number belongs. Layer 32 is the first value past the accepted range.
    const std::vector<Case> cases{
        {R"(type="Geek" template="units/meta_unit_geek")", R"(type="Geek" template="units/nobody")",
         "unit body template"},
        {R"(type="Nerd")", R"(type="Nerds")", "unknown UnitType \"Nerds\""},
        {R"(figures/animation_info.xml)", R"(figures/missing.xml)", "animation information"},
        {R"(layer="0")", R"(layer="32")", "layer 32 is not 0 to 31"},
        {R"(cameraPosition="0, 0.16, -10")", R"(cameraPosition="0, 0.16")", "cameraPosition"},
        {R"(width="256")", R"(width="wide")", "not a whole number"},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        // Starts again from the shipped text, so that the faults do not add up from case to case.
        std::string changed = text;
        const std::size_t at = changed.find(c.from);
        // The edits depend on the exact wording of the shipped file. When a row there is reworded,
        // this check fails and shows which case has to follow.
        ASSERT_NE(at, std::string::npos) << c.from;
        changed.replace(at, c.from.size(), c.to);
        const int line =
            1 + static_cast<int>(std::count(changed.begin(), changed.begin() + static_cast<long>(at), '\n'));
        const std::filesystem::path catalogue = std::filesystem::path(folder.Path()) / "catalogue";
        std::filesystem::create_directories(catalogue);
        // The stream is a temporary, destroyed at the end of this statement. That closes and
        // flushes the file before Init reads it.
        std::ofstream(catalogue / "GameResources.xml") << changed;
        // The files the rows name are found beside the catalogue, as in the shipped content.
        for (const char* linked : {"figures", "templates"}) {
            const auto link = std::filesystem::path(folder.Path()) / linked;
            // The folder is shared by all the cases, and making a link that is already there would
            // throw.
            if (!std::filesystem::exists(link)) {
                std::filesystem::create_directory_symlink(std::string(VH_SOURCE_DIR) + "/assets/" + linked, link);
            }
        }
        GameResources::Configure(catalogue.string(), nullptr);
        try {
            GameResources::Init();
            // Reached when Init did not throw. The failure is recorded and the loop goes on to the
            // other cases.
            ADD_FAILURE() << c.to << " was accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("GameResources.xml:" + std::to_string(line) + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        // A failed load leaves nothing installed, so no half-read catalogue is in use and the next
        // case starts from the same state.
        EXPECT_FALSE(GameResources::IsLoaded());
    }
    GameResources::Reset();
    GameResources::Configure({}, nullptr);
}

}  // namespace
}  // namespace vh
