/*
 * Draws a board of named kit sprites over a plain camera background and samples a few pixels, once
 * for each of two art densities. The test fills the shared sprite library, draws the world and
 * reads the frame back, while the board, a component in that world, takes its sprites from the
 * same library. Loading must therefore come before drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/world.h"
#include "support/engine/shared_display.h"

namespace {

// An overlay that draws a few kit pieces in screen pixels, as an interface would.
class KitBoard final : public vh::ComponentOf<KitBoard>, public vh::Drawable {
public:
    static constexpr std::string_view kTypeName = "KitBoard";
    vh::DrawStage Stage() const override { return vh::DrawStage::Overlay; }
    const vh::Node& DrawNode() const override { return GetNode(); }
    bool IsVisible() const override { return true; }
    void Draw(vh::DrawList& list) const override {
        auto& sprites = vh::SpriteLibrary::Instance();
        // Looks the sprite up by name at each draw and keeps no handle, so the board follows
        // whichever density is loaded.
        auto piece = [&](const char* name, vh::Rect r, float scale = 1.0f, vh::FillMethod fill = vh::FillMethod::None,
                         float amount = 1.0f, vh::SpriteVariant variant = vh::SpriteVariant::Normal) {
            vh::SpriteShape shape{.origin = {r.x, r.y},
                                  .size = {r.width, r.height},
                                  .mode = vh::SpriteDrawMode::Sliced,
                                  .unitsPerPixel = scale,
                                  .fill = fill,
                                  .fillAmount = amount};
            vh::DrawSpriteOnScreen(list, *sprites.Get(name), shape, vh::colors::kWhite, variant);
        };
        piece("frame", {160, 60, 960, 560});
        piece("panel", {190, 90, 900, 470});
        piece("title_plate", {440, 560, 400, 84});
        piece("button_close", {1030, 560, 80, 80}, 1.0f);
        piece("tab_on", {230, 470, 180, 64});
        piece("tab_off", {420, 470, 180, 64});
        piece("row", {230, 400, 820, 52});
        piece("bar_back", {230, 330, 400, 32});
        // Shares bar_back's rectangle and asks for 0.6 of its width, 240 of 400 px, over the back
        // drawn before it.
        piece("bar_fill", {230, 330, 400, 32}, 1.0f, vh::FillMethod::Horizontal, 0.6f);
        piece("button_green", {760, 120, 300, 96});
        piece("button_red", {230, 120, 240, 96});
        piece("button_amber", {490, 120, 240, 96}, 1.0f, vh::FillMethod::None, 1.0f, vh::SpriteVariant::Grey);
        piece("soft", {700, 240, 64, 64});
        piece("hard", {780, 240, 64, 64});
        piece("badge", {640, 260, 44, 44});
    }
};

// Draws the kit into a shot at both densities, so its look can be checked by eye (VH_KEEP_SHOTS=dir keeps them).
TEST(KitLook, NineSlicedPiecesDrawCrispAndTheClosedButtonIsRed) {
    vh::Display* display = &vh::test::SharedDisplay();
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    vh::World world;
    // A pixel showing only this background, bytes 58, 48, 88, fails the red, cream and grey checks
    // below, so a piece that did not draw is noticed.
    world.CreateRoot("Camera").AddComponent<vh::Camera>().SetBackground(*vh::Color::FromHex("#3a3058"));
    world.CreateRoot("Board").AddComponent<KitBoard>();
    for (int density : {1, 2}) {
        // Both densities serve the same sprite names, so the library is emptied before the next
        // one loads.
        vh::SpriteLibrary::Instance().Reset();
        ASSERT_GE(vh::AtlasLoader::LoadAll(vh::SpriteLibrary::Instance(), VH_BAKED_ART_DIR, density), 16);
        display->DrawFrame(world);
        const vh::Image shot = display->ReadFrame(world);
        // Takes y up from the bottom, as the board does, and assumes a 1280x720 image stored from
        // the top row: (1070, 585) is row 134, byte 690360.
        auto at = [&](int x, int y) { return &shot.rgba[static_cast<std::size_t>(((719 - y) * 1280 + x) * 4)]; };
        const uint8_t* close = at(1070, 585);  // lower part of the close button's face
        EXPECT_GT(close[0], 200);
        EXPECT_LT(close[1], 120);
        const uint8_t* cream = at(640, 300);  // the panel's middle
        EXPECT_GT(cream[0], 240);
        EXPECT_GT(cream[1], 230);
        // Amber has far more red than blue, so nearly equal channels here show that the Grey
        // variant was applied.
        const uint8_t* grey = at(610, 150);  // the grey amber button
        EXPECT_NEAR(grey[0], grey[2], 2);
        if (const char* keep = std::getenv("VH_KEEP_SHOTS")) {
            vh::WritePng((std::filesystem::path(keep) / ("kit_" + std::to_string(density) + "x.png")).string(), shot);
        }
    }
    vh::SpriteLibrary::Instance().Reset();
}

}  // namespace
