/*
 * Checks how a unit's picture is found, shared and reported when absent, how a figure's saved
 * placement is applied, and when a snapshot is refused. The fixture writes small PNG files to a
 * folder of the test's own and installs a list of two player skins. The lookups then go from a
 * skin's hash or a prototype's name to a file in that folder. Folder, picture cache and skin list
 * are static state, so each test sets them up anew and the folder and skins are put back
 * afterwards. Error lines are compared as whole lists, so an extra line fails a test as surely as
 * a missing one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "balance/battle/campaign_rows.h"
#include "characters/log_capture.h"
#include "characters/skins/unit_skins_container.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/avatars/unit_view_offsets.h"

namespace vh::presentation {
namespace {

using characters::testing::LogCapture;

// The least a prototype can be for an avatar lookup: the skin name is the one value that varies,
// role and enabled are fixed.
struct Prototype final : IUnitPrototype {
    std::string skin;
    explicit Prototype(std::string name) : skin(std::move(name)) {}
    [[nodiscard]] std::string SkinName() const override { return skin; }
    [[nodiscard]] BattleRole Role() const override { return {}; }
    [[nodiscard]] bool Enabled() const override { return true; }
};

class Avatars : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: the tests may run side by side.
        folder =
            std::filesystem::temp_directory_path() / (std::string("vh_avatars_") + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so a folder left by a run that died is emptied
        // first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // kid_a has no mask file on purpose: asking for its masked picture has to fall back to the
        // plain one, while kid_b has both.
        for (const char* name : {"kid_a", "kid_b_mask", "kid_b"}) {
            // 4 x 4 pixels of 4 bytes each make the 64 bytes.
            Image image{4, 4, std::vector<uint8_t>(64, 200)};
            ASSERT_TRUE(WritePng((folder / (std::string(name) + ".png")).string(), image));
        }
        AvatarsContainer::SetFolder(folder.string());
        // The cache outlives a test, and without this a picture from the last test's deleted
        // folder could answer for the new one.
        AvatarsManager::ClearCache();
        characters::UnitSkinsContainer::SetInstance(characters::UnitSkinsContainer::ParseText(R"(<UnitSkins><Player>
            <Skin name="kid_a" gender="Girl" type="Geek" clothes="f_clothes_geek_1"/>
            <Skin name="kid_b" gender="Boy" type="Bully" clothes="m_clothes_bully_1"/>
          </Player></UnitSkins>)",
                                                                                              "skins.xml"));
    }
    void TearDown() override {
        characters::UnitSkinsContainer::SetInstance(nullptr);
        AvatarsContainer::SetFolder("Avatars");
        std::filesystem::remove_all(folder);
    }
    // Finds the hash by the skin's name, so the tests need not know hash values. An unknown name
    // gives -1, the same number the tests pass for a unit with no skin of its own.
    int32_t Hash(std::string_view name) {
        for (const auto& skin : characters::UnitSkinsContainer::Skins()) {
            if (skin->Name == name) {
                return skin->Hash();
            }
        }
        return -1;
    }
    std::filesystem::path folder;
};

TEST_F(Avatars, AUnitGetsItsMaskedPictureOrThePlainOneAndANewLightSpriteEachTime) {
    LogCapture log;
    const AvatarUnit a{Hash("kid_a"), UnitGender::Girl, UnitType::Geek};
    const SpriteHandle plain = AvatarsManager::Get(a, true);  // no kid_a_mask: the plain picture
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Texture()->Name(), "kid_a");
    const SpriteHandle again = AvatarsManager::Get(a, false);
    // Comparing handles shows two separate sprites; the texture check after it shows that the
    // picture itself was not loaded twice.
    EXPECT_NE(plain, again);
    EXPECT_EQ(plain->Texture(), again->Texture());  // one shared picture
    EXPECT_EQ(AvatarsManager::Get(AvatarUnit{Hash("kid_b"), UnitGender::Boy, UnitType::Bully}, true)->Texture()->Name(),
              "kid_b_mask");
    // Without a skin of its own a unit shows a player skin of its gender and type.
    EXPECT_EQ(AvatarsManager::Get(AvatarUnit{-1, UnitGender::Girl, UnitType::Geek}, false)->Texture()->Name(), "kid_a");
    // Both fallbacks, mask to plain and missing skin to a player skin, must be silent.
    EXPECT_TRUE(log.errors.empty());

    // Nobody to show: none, with the one line of the sprite maker.
    EXPECT_EQ(AvatarsManager::Get(AvatarUnit{-1, UnitGender::None, UnitType::Boss}, false), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Can't create texture for null sprite"}));
}

TEST_F(Avatars, APrototypesAvatarIsMadeOnceAndAMissingOneIsReportedOnce) {
    LogCapture log;
    const Prototype a("kid_a");
    const SpriteHandle first = AvatarsManager::Get(a, false);
    // The same handle comes back here, unlike the lookup by unit, which makes a new sprite each
    // time.
    EXPECT_EQ(first, AvatarsManager::Get(a, false));
    const Prototype missing("Boss_9");
    EXPECT_EQ(AvatarsManager::Get(missing, false), nullptr);
    EXPECT_EQ(AvatarsManager::Get(missing, false), nullptr);
    // Two failed lookups leave one pair of lines, so the second was answered from the remembered
    // failure.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Avatar for \"Boss_9\" don't found!",
                                                    "Can't create texture for null sprite"}));
}

TEST_F(Avatars, OffsetsKeyOnTheLowerCaseVisualAndFlattenTheFigure) {
    World world;
    Node& node = world.CreateRoot("Figure");
    node.SetLocalPosition({1.0f, 2.0f, 3.0f});
    UnitViewOffsets& offsets = UnitViewOffsets::Instance();
    // No row is saved for this visual, so the figure gets the defaults: position zero, and scale 1
    // except for a depth of 0.
    offsets.Apply(node, "nobody");
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(node.LocalScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    node.SetLocalPosition({0.5f, -0.25f, 9.0f});
    node.SetLocalScale({2.0f, 3.0f, 4.0f});
    offsets.TrySave(node, "Hero_Torch");
    // The second save differs in letter case alone and has to land on the first one's row, hence
    // one row below.
    offsets.TrySave(node, "hero_torch");
    EXPECT_EQ(offsets.Rows().size(), 1u);
    // Moved away first, so that the position checked below can come only from the saved row. The
    // depth of 9 given above comes back as 0.
    node.SetLocalPosition({});
    offsets.Apply(node, "HERO_TORCH");
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0.5f, -0.25f, 0.0f));
    EXPECT_EQ(node.LocalScale(), glm::vec3(2.0f, 3.0f, 0.0f));
}

TEST_F(Avatars, ASnapshotRefusesAMissingCameraOrABadLayerBeforeTouchingTheFigure) {
    World world;
    Node& figure = world.CreateRoot("Figure");
    figure.SetLocalPosition({1.0f, 1.0f, 1.0f});
    Node& cameraNode = world.CreateRoot("Camera");
    SnapshotsSettings& settings = cameraNode.AddComponent<SnapshotsSettings>();
    // The settings are captured by reference, so each call sees the camera and layer set just
    // before it.
    const auto shoot = [&] {
        return AvatarsManager::TakeObjectSnapshot(settings, figure, {}, glm::vec3(1.0f), false, false);
    };
    try {
        (void)shoot();
        ADD_FAILURE() << "shot without a camera";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TakeObjectSnapshot: camera is NULL");
    }
    settings._snapshotCamera = &cameraNode.AddComponent<Camera>();
    // With a camera now present the first check passes, and the layer check is the one reached.
    settings.ObjectImageLayer = 32;
    try {
        (void)shoot();
        ADD_FAILURE() << "shot on layer 32";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TakeObjectSnapshot: incorrect layer");
    }
    // Still where it was placed, after both refusals.
    EXPECT_EQ(figure.LocalPosition(), glm::vec3(1.0f));

    // Each shot's target replaces the last one's; releasing leaves none alive.
    settings.ObjectImageLayer = 5;
    const TextureHandle picture = shoot();
    EXPECT_EQ(picture->Width(), 256);
    // The figure stays on the image layer once the shot is done.
    EXPECT_EQ(figure.Layer(), 5);
    EXPECT_TRUE(AvatarsManager::TemporaryTargetAlive());
    (void)shoot();
    AvatarsManager::ReleaseTemporaryTarget();
    EXPECT_FALSE(AvatarsManager::TemporaryTargetAlive());
}

}  // namespace
}  // namespace vh::presentation
