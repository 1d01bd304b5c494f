/*
 * Runs the real bake tool as a separate process on SVG fixtures and loads the result back through
 * AtlasLoader into a SpriteLibrary. Each baking test clears its own temporary folder first, bakes
 * there, and then checks sprite counts, metadata, pixels or logged complaints. The fixtures are
 * few, so exact counts show which sources got through. The last test bakes nothing and loads the
 * already baked art instead, then checks how a density is chosen.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/atlas_loader.h"
#include "engine/render/sprite_library.h"
#include "support/engine/log_capture.h"

namespace {

namespace fs = std::filesystem;

TEST(AtlasBake, DamagedSourcesAreReportedWithLinesAndTheRestBakesInAllVariants) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path out = fs::temp_directory_path() / ("vh_atlas_bake_test_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string source = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/render/bake";
    const std::string command =
        std::string(VH_BAKE_TOOL) + " --page fixture --source " + source + " --out " + out.string() + " 2>/dev/null";
    // Damaged sources don't fail the bake: the tool still exits with 0 and leaves out what it
    // can't use.
    ASSERT_EQ(std::system(command.c_str()), 0);

    vh::SpriteLibrary library;
    vh::test::LogCapture log;
    EXPECT_EQ(vh::AtlasLoader::LoadPage(library, out.string(), "fixture", 2), 1);
    // The tool's own error output is thrown away and it runs in another process, so these lines
    // are logged by the loader: the bake's complaints travel with the baked page.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("broken.svg:3:"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("typo.svg:1: unknown sprite attribute data-pivto"), std::string::npos) << log.lines[1];

    auto dot = library.Find("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size, glm::vec2(40, 20));
    EXPECT_EQ(dot->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(dot->borders, (vh::SliceBorders{8, 4, 8, 4}));
    EXPECT_EQ(dot->density, 2.0f);
    EXPECT_FLOAT_EQ(dot->AlphaAt({0.5f, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(dot->AlphaAt({1.2f, 0.5f}), 0.0f);  // beside the sprite: clear, though the gap repeats its edge

    // Sample the red part of each variant at the sprite's middle, through its rectangle on the 2x page.
    auto texel = [&](vh::SpriteVariant variant) {
        const auto& page = dot->Texture(variant);
        // The rectangle is in fractions of the page, so multiplying by the page size gives a
        // texel. The point lies three quarters across the sprite and half way down.
        const int x = static_cast<int>((dot->uv.x + dot->uv.width * 0.75f) * static_cast<float>(page->Width()));
        const int y = static_cast<int>((dot->uv.y + dot->uv.height * 0.5f) * static_cast<float>(page->Height()));
        // Rows are stored one after another with four bytes per texel, hence the factor of 4.
        const uint8_t* p = &page->Pixels()[static_cast<std::size_t>((y * page->Width() + x) * 4)];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(texel(vh::SpriteVariant::Normal), (std::array<int, 4>{255, 0, 0, 255}));
    const auto grey = texel(vh::SpriteVariant::Grey);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
    // Red weighs about 0.2126 in the Rec. 709 luminance, and 255 * 0.2126 is about 54.
    EXPECT_NEAR(grey[0], 54, 1);  // red's share of the luminance
    EXPECT_EQ(texel(vh::SpriteVariant::Silhouette), (std::array<int, 4>{255, 255, 255, 255}));
    // Packed tight: the sprite and its 2 px gap, the width rounded to a 32 px step, all doubled at 2x.
    EXPECT_EQ(dot->Texture()->Width(), 2 * 64);
    // With a 2 px gap on both sides the height is 20 + 4 = 24, which is not rounded. The width is
    // 40 + 4 = 44, which rounds up to 64.
    EXPECT_EQ(dot->Texture()->Height(), 2 * 24);
    fs::remove_all(out);
}

TEST(AtlasBake, SeveralFoldersBakeIntoOnePageAndANameMetTwiceIsReported) {
    const fs::path out = fs::temp_directory_path() / ("vh_atlas_group_test_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string fixtures = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/render/";
    fs::create_directories(out);
    std::ofstream(out / "seam.json") << "{}";  // a page of its own from before the folder joined the group
    // The seam folder is given twice on purpose, so that each of its sprites meets its own name
    // again.
    const std::string command = std::string(VH_BAKE_TOOL) + " --page group --source " + fixtures + "bake --source " +
                                fixtures + "seam --source " + fixtures + "seam --trim --out " + out.string() +
                                " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Once seam is a source of the group, its old separate page has to go; otherwise LoadAll would
    // find it as well.
    EXPECT_FALSE(fs::exists(out / "seam.json"));

    vh::SpriteLibrary library;
    vh::test::LogCapture log;
    // One usable sprite from bake and three from seam; the repeated ones don't add to the count.
    EXPECT_EQ(vh::AtlasLoader::LoadAll(library, out.string(), 1), 4);
    int taken = 0;
    for (const auto& line : log.lines) {
        // The comparison counts as 1 or 0, so this counts matching lines and lets the bake
        // folder's other complaints pass.
        taken += line.find("is taken by") != std::string::npos;
    }
    EXPECT_EQ(taken, 3);  // band, framed and wall, each met a second time
    const auto dot = library.Find("dot");
    const auto band = library.Find("band");
    ASSERT_TRUE(dot && band);
    // Sprites from different source folders share one sheet, which is the point of a group.
    EXPECT_EQ(dot->Texture(), band->Texture());
    EXPECT_EQ(dot->page, "group");
    EXPECT_FALSE(dot->Trimmed());  // nine-sliced sprites keep their borders
    fs::remove_all(out);
}

TEST(AtlasBake, ASubfolderIsATopicOfItsPageAndLeavesAPageOfItsNameAlone) {
    // A page sorts its sources into subfolders; a subfolder sharing its name with another page (effects/battle
    // beside the battle page) must not wipe that page's files, whichever of the two bakes last.
    const fs::path root = fs::temp_directory_path() / ("vh_atlas_topic_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path fixtures = fs::path(VH_SOURCE_DIR) / "tests/engine/fixtures/render";
    const fs::path source = root / "src";
    fs::create_directories(source / "seam");
    fs::copy_file(fixtures / "bake/dot.svg", source / "dot.svg");
    fs::copy(fixtures / "seam", source / "seam");
    const fs::path out = root / "out";
    const auto bake = [&](const std::string& page, const std::string& sources) {
        const std::string command =
            std::string(VH_BAKE_TOOL) + " --page " + page + sources + " --out " + out.string() + " 2>/dev/null";
        return std::system(command.c_str());
    };
    // The seam page is baked first, so the outer bake that follows has the chance to delete its
    // files.
    ASSERT_EQ(bake("seam", " --source " + (fixtures / "seam").string()), 0);
    // The subfolder is passed as a source next to its parent, which is what marks it as a topic of
    // this page rather than a page that joined a group.
    ASSERT_EQ(bake("outer", " --source " + source.string() + " --source " + (source / "seam").string()), 0);
    EXPECT_TRUE(fs::exists(out / "seam.json"));
    EXPECT_TRUE(fs::exists(out / "seam@1x.png"));
    EXPECT_TRUE(fs::exists(out / "seam@2x.png"));
    vh::SpriteLibrary outer;
    vh::SpriteLibrary seam;
    // The dot plus the three seam sprites: the subfolder's sprites are counted once, though its
    // parent is a source too.
    EXPECT_EQ(vh::AtlasLoader::LoadPage(outer, out.string(), "outer", 1), 4);
    EXPECT_EQ(vh::AtlasLoader::LoadPage(seam, out.string(), "seam", 1), 3);
    fs::remove_all(root);
}

TEST(AtlasBake, TheKitLoadsAtBothDensities) {
    for (int density : {1, 2}) {
        vh::SpriteLibrary library;
        vh::test::LogCapture log;
        // A lower bound, so adding art doesn't break the test; the names below are the ones that
        // must exist.
        EXPECT_GE(vh::AtlasLoader::LoadAll(library, VH_BAKED_ART_DIR, density), 16);
        // gtest evaluates the streamed part only on failure, so front() is never called on an
        // empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        for (const char* name :
             {"panel", "frame", "title_plate", "button_green", "button_red", "button_amber", "button_blue",
              "button_close", "tab_on", "tab_off", "bar_back", "bar_fill", "badge", "soft", "hard"}) {
            EXPECT_TRUE(library.Has(name)) << name;
        }
        const auto button = library.Find("button_green");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->size, glm::vec2(120, 96));  // 1x pixels at either density
        EXPECT_TRUE(button->borders.Any());
        EXPECT_EQ(button->density, static_cast<float>(density));
    }
    // Either a large screen or a high dpi is enough for the 2x art: 1280x720 gets 1 at 96 dpi but
    // 2 at 320, and 2400x1080 gets 2 even at 96.
    EXPECT_EQ(vh::AtlasLoader::ChooseDensity({1280, 720}, 96.0f), 1);
    EXPECT_EQ(vh::AtlasLoader::ChooseDensity({2400, 1080}, 96.0f), 2);
    EXPECT_EQ(vh::AtlasLoader::ChooseDensity({1280, 720}, 320.0f), 2);
}

}  // namespace
