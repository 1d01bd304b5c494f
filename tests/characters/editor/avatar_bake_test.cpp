/*
 * Bakes the cast's card pictures into temporary folders and checks the files that come out. Each
 * call of Bake runs the baker in a new world on a display shared by the whole suite, while SetUp
 * and TearDown install and clear the shared skins and remove the test's folder. The tests compare
 * the files with a list worked out separately from the balance and the skins, with a second bake,
 * and with limits on where the figure may stand. A last test, outside the fixture, looks only at
 * the pictures already baked by the build.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "../log_capture.h"
#include "balance/import/balance_loader.h"
#include "characters/animation/animation_info_object.h"
#include "characters/editor/avatar_bake.h"
#include "characters/skins/unit_skins_container.h"
#include "core/tools/text_case.h"
#include "engine/animation/animation_step.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "presentation/avatars/avatars_container.h"
#include "presentation/avatars/avatars_manager.h"

#include "characters/editor/cast_display.h"

namespace vh::characters {
namespace {

namespace fs = std::filesystem;

using test::Assets;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, which differs from any real picture.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AvatarBakeOfTheShippedCast : public ::testing::Test {
protected:
    // One display serves all tests of a suite. The framing suite below inherits this pair and the
    // same static pointer, so the pointer is cleared after the delete and filled again for the
    // next suite.
    static void SetUpTestSuite() { display = test::OpenCastDisplay({256, 256}); }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }
    void SetUp() override {
        UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
        // One folder per test: the tests may run side by side.
        out = fs::temp_directory_path() / (std::string("vh_bake_") + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, as stray files
        // would be counted as pictures.
        fs::remove_all(out);
    }
    void TearDown() override {
        UnitSkinsContainer::SetInstance(nullptr);
        fs::remove_all(out);
    }
    AvatarBake::Result Bake(const fs::path& folder, bool withCamera) {
        World world;
        AnimationStep::Install(world);
        display->Attach(world);
        const auto result = AvatarBake::Run(display, world, info, Assets(), folder.string(), withCamera);
        // The world is a local and dies when this function returns, so the display must let go of
        // it first.
        display->Detach();
        return result;
    }

    // The skins the balance uses, found here without the editor: player copies first, each name once.
    std::set<std::string> ExpectedPictures() {
        const auto balance = BalanceLoader::LoadBalance(Assets() + "/balance");
        std::set<std::string> visuals;
        for (const auto& prototype : balance->_units->Prototypes) {
            // Hidden prototypes and those whose visual contains "default" in any case ask for no
            // skin picture; the Default card is added by hand below.
            if (!prototype.Hide && TextCase::ToLower(prototype.Visual).find("default") == std::string::npos) {
                visuals.insert(TextCase::ToLower(prototype.Visual));
            }
        }
        for (const auto& monster : balance->_battle->MonsterPrototypes) {
            visuals.insert(TextCase::ToLower(monster._visual));
        }
        std::set<std::string> names;
        for (const auto* list : {&UnitSkinsContainer::Skins(), &UnitSkinsContainer::EnemySkins()}) {
            for (const auto& skin : *list) {
                if (visuals.contains(TextCase::ToLower(skin->Name))) {
                    // Names are matched in lower case but kept as the skin spells them, because
                    // the result is compared with file names.
                    names.insert(skin->Name);
                }
            }
        }
        // Every player skin besides: school units wear them, the random students' looks included.
        for (const auto& skin : UnitSkinsContainer::Skins()) {
            names.insert(skin->Name);
        }
        // These cards are expected whatever the balance says. The result is a set, so a name that
        // was already added does no harm.
        for (const char* card : {"Default", "Boss_1", "Boss_2", "Boss_3"}) {
            names.insert(card);
        }
        return names;
    }

    static Display* display;
    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
    fs::path out;
};

Display* AvatarBakeOfTheShippedCast::display = nullptr;

TEST_F(AvatarBakeOfTheShippedCast, WritesOneDistinctFilledPictureForEveryUsedSkinTheSameOnARerun) {
    ASSERT_NE(display, nullptr);
    testing::LogCapture log;
    const auto first = Bake(out / "a", true);
    // The later checks read the folder, so a failed bake ends the test here and names the skin it
    // stopped at.
    ASSERT_TRUE(first.ok) << first.failedSkin;
    EXPECT_FALSE(presentation::AvatarsManager::TemporaryTargetAlive());
    const auto expected = ExpectedPictures();
    std::set<std::string> written;
    std::set<std::string> contents;
    for (const auto& entry : fs::directory_iterator(out / "a")) {
        written.insert(entry.path().stem().string());
        const auto image = LoadImageFile(entry.path().string());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 256);
        EXPECT_EQ(image->height, 256);
        std::size_t opaque = 0;
        // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits the
        // alpha values alone. Above 200 of 255 counts as opaque, which leaves out soft edges.
        for (std::size_t i = 3; i < image->rgba.size(); i += 4) {
            opaque += image->rgba[i] > 200 ? 1 : 0;
        }
        // Multiplying avoids a rounded division: 256 by 256 is 65536 pixels, so 6554 opaque ones
        // pass and 6553 do not.
        EXPECT_GE(opaque * 10, 256u * 256u) << entry.path().filename();  // at least a tenth filled
        // Holds whole file contents, so two identical pictures collapse into one entry and the
        // sizes compared below differ.
        contents.insert(Bytes(entry.path()));
    }
    EXPECT_EQ(written, expected);
    EXPECT_EQ(first.written, expected.size());
    EXPECT_EQ(contents.size(), written.size());  // no two pictures alike
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(std::ranges::count(log.infos, std::string("All avatars generated")), 1);

    // A card of every player skin finds its picture, a skin-less student's card (girl Geek, boy Bully) too.
    presentation::AvatarsContainer::SetFolder((out / "a").string());
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        EXPECT_TRUE(presentation::AvatarsManager::Get({skin->Hash(), skin->GetSkinGender(), skin->MainUnitType}, false))
            << skin->Name;
    }
    for (const auto& [gender, type] :
         {std::pair{UnitGender::Girl, UnitType::Geek}, {UnitGender::Boy, UnitType::Bully}}) {
        // With -1 in place of a skin hash, only gender and type are left to choose the picture by.
        EXPECT_TRUE(presentation::AvatarsManager::Get({-1, gender, type}, false));
    }
    // The folder setting is static and TearDown deletes the folder it names, so it goes back to
    // the default for later lookups.
    presentation::AvatarsContainer::SetFolder(std::string(presentation::AvatarsContainer::RESOURCES_FOLDER_PATH));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    // The second bake gets its own folder and a new world, so a picture that depends on time,
    // chance or state left by the first run shows up as a difference in bytes.
    const auto second = Bake(out / "b", true);
    ASSERT_TRUE(second.ok);
    for (const std::string& name : written) {
        EXPECT_EQ(Bytes(out / "a" / (name + ".png")), Bytes(out / "b" / (name + ".png"))) << name;
    }
}

TEST_F(AvatarBakeOfTheShippedCast, WithoutTheSnapshotCameraStopsAtTheFirstSkinAndClaimsNothing) {
    testing::LogCapture log;
    // Leaving out the camera is the way to make a snapshot fail. The run must then report the skin
    // it stopped at, count no picture as written and not log that it finished.
    const auto result = Bake(out / "c", false);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.failedSkin.empty());
    EXPECT_EQ(result.written, 0u);
    EXPECT_TRUE(log.ErrorContains("TakeObjectSnapshot: camera is NULL"));
    EXPECT_TRUE(log.ErrorContains(result.failedSkin));
    EXPECT_EQ(std::ranges::count(log.infos, std::string("All avatars generated")), 0);
    // The temporary target has to be released on the failing path too.
    EXPECT_FALSE(presentation::AvatarsManager::TemporaryTargetAlive());
}

// Every picture a card shows is framed, whichever density the cast's pages are read at: nothing reaches the top
// edge (a flame, a crest or a hat's crown cut off), the head stands in the frame's upper part (a boss brought to a
// student's size is not left at the bottom), and the figure stands in the middle.
class AvatarFraming : public AvatarBakeOfTheShippedCast, public ::testing::WithParamInterface<int> {
protected:
    // The sprite library is shared and the test may have loaded its pages at density 1, so they
    // are loaded again at 2 before the base class cleans up.
    void TearDown() override {
        AtlasLoader::LoadAll(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, 2);
        AvatarBakeOfTheShippedCast::TearDown();
    }
};

TEST_P(AvatarFraming, EveryPictureHoldsItsWholeHeadNearTheTopAndItsFigureInTheMiddle) {
    ASSERT_NE(display, nullptr);
    // Loaded before the bake, so that the pictures are drawn from pages of the density under test.
    ASSERT_GT(AtlasLoader::LoadAll(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, GetParam()), 0);
    const auto result = Bake(out, true);
    ASSERT_TRUE(result.ok) << result.failedSkin;
    std::size_t checked = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        const auto image = LoadImageFile(entry.path().string());
        ASSERT_TRUE(image);
        // Rows lie one after another, so in a picture 256 wide pixel (10, 2) has its alpha at (2 *
        // 256 + 10) * 4 + 3, which is 2091.
        const auto opaque = [&](int x, int y) { return image->rgba[(y * image->width + x) * 4 + 3] > 128; };
        int top = -1;
        double across = 0.0;
        std::size_t count = 0;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                if (opaque(x, y)) {
                    // Rows are scanned from the top, so the first opaque pixel fixes the value and
                    // later ones leave it alone.
                    top = top < 0 ? y : top;
                    across += x;
                    ++count;
                }
            }
        }
        const std::string name = entry.path().stem().string();
        // An empty picture stops here, before count is used as a divisor.
        ASSERT_GT(count, 0u) << name;
        EXPECT_GE(top, 4) << name << ": cut by the frame's top";
        // At a height of 256 the limit is 51, so together with the check above the topmost opaque
        // row must lie from 4 to 50.
        EXPECT_LT(top, image->height / 5) << name << ": the head stands low in the frame";
        // The mean column of the opaque pixels as a share of the width: at 256 wide, the accepted
        // band runs from about column 90 to column 166.
        const double middle = across / static_cast<double>(count) / image->width;
        EXPECT_GT(middle, 0.35) << name;
        EXPECT_LT(middle, 0.65) << name;
        ++checked;
    }
    // An empty or partly filled folder would pass the loop, so the number of pictures checked must
    // match the number expected.
    EXPECT_EQ(checked, ExpectedPictures().size());
}

// Runs the framing test once with each value, which GetParam hands to the page loader as the
// density.
INSTANTIATE_TEST_SUITE_P(AtBothDensities, AvatarFraming, ::testing::Values(1, 2));

// The pictures the build shoots for the game: every player skin has one, so no school unit's card goes blank.
TEST(AvatarsTheBuildBakes, HoldAPictureForEveryPlayerSkinAndTheEnemyCards) {
    // Works on its own container without installing it as the instance, so it needs neither the
    // fixture nor a display.
    const auto skins = UnitSkinsContainer::Load(Assets() + "/figures/skins.xml");
    ASSERT_TRUE(skins);
    const fs::path folder = fs::path(VH_BAKED_ART_DIR) / "Avatars";
    std::vector<std::string> names{"Default", "Boss_1", "Boss_2", "Boss_3"};
    for (const auto& skin : skins->_skins) {
        names.push_back(skin->Name);
    }
    // Enemy pictures are asked for only through the fixed names above; the container's enemy skins
    // are not looked at.
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::is_regular_file(folder / (name + ".png"))) << name;
    }
}

}  // namespace
}  // namespace vh::characters
