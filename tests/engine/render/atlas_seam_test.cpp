#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/world.h"
#include "support/engine/shared_display.h"

namespace {

namespace fs = std::filesystem;

// Bakes the seam fixtures into a fresh folder as one page, trimmed or not.
fs::path BakeFixture(const std::string& page, bool trim) {
    const fs::path out = fs::temp_directory_path() / ("vh_atlas_seam_" + page + "_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string source = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/render/seam";
    const std::string command = std::string(VH_BAKE_TOOL) + " --page " + page + " --source " + source +
                                (trim ? " --trim" : "") + " --out " + out.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
}

// An overlay drawing sprites into screen rectangles, as an interface image or a stretched strip would.
class SeamBoard final : public vh::ComponentOf<SeamBoard>, public vh::Drawable {
public:
    static constexpr std::string_view kTypeName = "SeamBoard";
    vh::DrawStage Stage() const override { return vh::DrawStage::Overlay; }
    const vh::Node& DrawNode() const override { return GetNode(); }
    bool IsVisible() const override { return true; }
    void Draw(vh::DrawList& list) const override {
        for (const auto& [sprite, rect] : pieces) {
            vh::SpriteShape shape{.origin = {rect.x, rect.y}, .size = {rect.width, rect.height}};
            vh::DrawSpriteOnScreen(list, *sprite, shape, vh::colors::kWhite);
        }
    }
    std::vector<std::pair<vh::SpriteHandle, vh::Rect>> pieces;
};

struct Shot {
    vh::Image image;
    const uint8_t* At(int x, int y) const {  // y up from the bottom, as the screen counts
        return &image.rgba[static_cast<std::size_t>(((image.height - 1 - y) * image.width + x) * 4)];
    }
};

Shot Draw(vh::Display& display, vh::World& world) {
    display.DrawFrame(world);
    return {display.ReadFrame(world)};
}

// A sprite opaque to its edges, stretched 25 times, packed beside a magenta neighbour: its last screen pixels must
// still show its own green, neither fading into the clear gap nor picking up the neighbour.
TEST(AtlasSeam, AStretchedSpriteKeepsItsColourToTheEdgeBesideAContrastingNeighbour) {
    vh::Display& display = vh::test::SharedDisplay();
    if (display.RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    const fs::path out = BakeFixture("seam", false);
    vh::World world;
    world.CreateRoot("Camera").AddComponent<vh::Camera>().SetBackground(*vh::Color::FromHex("#101010"));
    auto& board = world.CreateRoot("Board").AddComponent<SeamBoard>();
    for (int density : {1, 2}) {
        vh::SpriteLibrary library;
        ASSERT_EQ(vh::AtlasLoader::LoadPage(library, out.string(), "seam", density), 3);
        const auto band = library.Find("band");
        const auto wall = library.Find("wall");
        ASSERT_TRUE(band && wall);
        ASSERT_EQ(band->Texture(), wall->Texture()) << "the fixture needs both on one sheet";
        board.pieces = {{band, {100, 200, 1000, 500}}};
        const Shot shot = Draw(display, world);
        const uint8_t* middle = shot.At(600, 450);
        EXPECT_GT(middle[1], 150);
        for (const auto& [x, y] : {std::pair{1099, 450}, {100, 450}, {600, 699}, {600, 200}, {1099, 699}}) {
            const uint8_t* edge = shot.At(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(edge[channel], middle[channel], 6)
                    << "at " << x << "," << y << " channel " << channel << ", density " << density;
            }
        }
        const uint8_t* beside = shot.At(1101, 450);  // past the quad: the background, nothing of the neighbour
        EXPECT_LT(beside[0], 40);
        EXPECT_LT(beside[2], 40);
    }
    fs::remove_all(out);
}

// Trimming is invisible: the trimmed sprite keeps its size, pivot and look, and is clear in its cut borders.
TEST(AtlasSeam, ATrimmedSpriteDrawsAsTheWholeOneAndIsClearWhereItWasCut) {
    const fs::path whole = BakeFixture("untrimmed", false);
    const fs::path trimmed = BakeFixture("trimmed", true);
    vh::SpriteLibrary wholeLibrary;
    vh::SpriteLibrary trimmedLibrary;
    ASSERT_EQ(vh::AtlasLoader::LoadPage(wholeLibrary, whole.string(), "untrimmed", 2), 3);
    ASSERT_EQ(vh::AtlasLoader::LoadPage(trimmedLibrary, trimmed.string(), "trimmed", 2), 3);
    const auto a = wholeLibrary.Find("framed");
    const auto b = trimmedLibrary.Find("framed");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->Trimmed());
    ASSERT_TRUE(b->Trimmed());
    EXPECT_EQ(b->size, a->size);
    EXPECT_EQ(b->pivot, a->pivot);
    // The shapes span x 13..42 and y 9..28 of 60x50 (from the top): with one clear pixel round them, the rest is cut.
    EXPECT_FLOAT_EQ(b->content.x, 12.0f / 60.0f);
    EXPECT_FLOAT_EQ(b->content.width, 31.0f / 60.0f);
    EXPECT_FLOAT_EQ(b->content.y, 21.0f / 50.0f);
    EXPECT_FLOAT_EQ(b->content.height, 21.0f / 50.0f);
    for (const auto& [x, y] : {std::pair{22.0f, 18.0f}, {36.0f, 24.0f}, {5.0f, 5.0f}, {50.0f, 40.0f}, {14.0f, 27.5f}}) {
        const glm::vec2 local{x / 60.0f, 1.0f - y / 50.0f};
        EXPECT_NEAR(b->AlphaAt(local), a->AlphaAt(local), 0.02f) << x << "," << y;
    }
    EXPECT_FLOAT_EQ(b->AlphaAt({22.0f / 60.0f, 1.0f - 18.0f / 50.0f}), 1.0f);
    EXPECT_FLOAT_EQ(b->AlphaAt({0.05f, 0.05f}), 0.0f);  // in a cut border: the neighbour there is not read
    // The cut borders take no room on the sheet.
    auto texels = [](const fs::path& folder, const std::string& page) {
        std::ifstream in(folder / (page + ".json"));
        const auto manifest = nlohmann::json::parse(in);
        const auto& sheet = manifest.at("sheets").at(0);
        return sheet.at("width").get<int>() * sheet.at("height").get<int>();
    };
    EXPECT_LT(texels(trimmed, "trimmed"), texels(whole, "untrimmed"));

    vh::Display& display = vh::test::SharedDisplay();
    if (display.RendererName() != "none") {
        vh::World world;
        world.CreateRoot("Camera").AddComponent<vh::Camera>().SetBackground(*vh::Color::FromHex("#f0f0f0"));
        auto& board = world.CreateRoot("Board").AddComponent<SeamBoard>();
        board.pieces = {{a, {40, 100, 480, 400}}};
        const Shot left = Draw(display, world);
        board.pieces = {{b, {40, 100, 480, 400}}};
        const Shot right = Draw(display, world);
        int differing = 0;
        for (int y = 90; y < 510; y += 3) {
            for (int x = 30; x < 530; x += 3) {
                const uint8_t* p = left.At(x, y);
                const uint8_t* q = right.At(x, y);
                differing += std::abs(p[0] - q[0]) > 8 || std::abs(p[1] - q[1]) > 8 || std::abs(p[2] - q[2]) > 8;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(left.At(40 + 22 * 8, 100 + 32 * 8)[0], 200);  // the red circle is there at all
    }
    fs::remove_all(whole);
    fs::remove_all(trimmed);
}

}  // namespace
