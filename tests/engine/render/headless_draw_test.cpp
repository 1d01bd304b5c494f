/*
 * Exercises drawing without a window, stage by stage. One test renders a camera into a texture
 * with a null SDL renderer, one inspects only the sorted list of drawables, one reads the vertices
 * a line puts into a draw list, and the last uses SDL's software renderer to follow a texture's
 * native copies. Sorting layers and SDL's error text are process-wide, so the tests that use them
 * reset or clear them.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/line_strip.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace {

TEST(HeadlessDraw, RenderIntoATextureWithoutAGpuIsBlankButValid) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Snapshot");
    auto& camera = node.AddComponent<vh::Camera>();
    camera.SetBackground({0.0f, 0.5f, 1.0f, 1.0f});
    vh::Renderer renderer(nullptr);
    auto target = vh::Texture::CreateTarget("comic", 64, 32);
    renderer.RenderCamera(world, camera, target);
    const vh::Image image = renderer.ReadBack(target);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    ASSERT_EQ(image.rgba.size(), 64u * 32u * 4u);
    // Pixel 100 of a 64-wide image is column 36 of row 1, with four bytes a pixel in RGBA order.
    // Green 0.5 is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(image.rgba[4 * 100 + 1], 128);
    EXPECT_EQ(image.rgba[4 * 100 + 2], 255);
    EXPECT_EQ(image.rgba[4 * 100 + 3], 255);
}

TEST(HeadlessDraw, CamerasSortByLayerOrderDepthAndTreeAndCullByMask) {
    vh::World world;
    vh::Node& cameraNode = world.CreateRoot("Camera");
    cameraNode.SetLocalPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<vh::Camera>();
    vh::SortingLayers::Set({"Default", "Unit", "VFX"});
    // Returns the component's address for comparing with the collected order, so components must
    // stay put while more nodes are added.
    auto add = [&](const char* name, float z, const char* layer, int order, uint8_t renderLayer = 0) {
        vh::Node& node = world.CreateRoot(name);
        node.SetLocalPosition({0, 0, z});
        node.SetLayer(renderLayer);
        auto& sprite = node.AddComponent<vh::SpriteRenderer>();
        sprite.SetSprite(vh::SpriteLibrary::Placeholder());
        sprite.SetSortingLayerName(layer);
        sprite.SetOrderInLayer(order);
        return &sprite;
    };
    // Created out of drawing order on purpose. FrontSlot is the furthest away, yet its order 101
    // puts it over both units at 100; Ground and Twin tie on everything but their place in the
    // tree.
    const auto* spark = add("Spark", 5, "VFX", 0);
    const auto* nearUnit = add("NearUnit", 0, "Unit", 100);
    const auto* farUnit = add("FarUnit", 3, "Unit", 100);
    const auto* frontSlot = add("FrontSlot", 9, "Unit", 101);
    const auto* ground = add("Ground", -5, "Default", 0);
    const auto* twin = add("Twin", -5, "Default", 0);
    add("Hidden", 0, "Default", 0, 7);
    camera.SetCullingMask(~(1u << 7));
    const auto order = vh::Renderer::CollectFor(world, camera, {1280, 720});
    const std::vector<const vh::Drawable*> expected{ground, twin, farUnit, nearUnit, frontSlot, spark};
    EXPECT_EQ(order, expected);
    // The layer names are global and would otherwise carry over into later tests.
    vh::SortingLayers::Reset();
}

TEST(HeadlessDraw, LineStripFacesTheCameraWithItsWidth) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Laser");
    auto& line = node.AddComponent<vh::LineStrip>();
    line.SetPoints({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line.SetWidth(0.2f);
    vh::CameraView view;
    vh::DrawList list;
    list.SetCamera(&view);
    line.Draw(list);
    // Each of the three points gives a pair of vertices, one on either side, and each of the two
    // segments gives two triangles: 6 vertices and 12 indices.
    ASSERT_EQ(list.Vertices().size(), 6u);
    EXPECT_EQ(list.Indices().size(), 12u);
    for (const auto& vertex : list.Vertices()) {
        EXPECT_NEAR(std::abs(vertex.position.y - 360.0f), 6.2354f, 1e-3f);  // 0.1 units either side at depth 10
    }
    EXPECT_NEAR(list.Vertices()[0].uv.x, 0.0f, 1e-6f);
    // Vertices come in pairs, so index 2 belongs to the middle point, half way along the line.
    EXPECT_NEAR(list.Vertices()[2].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(list.Vertices()[4].uv.x, 1.0f, 1e-6f);
}

}  // namespace

#include <SDL.h>

namespace {

// Pictures outlive a renderer (the sprite library keeps them); the renderer going away must take their GPU copies
// back first, and the next renderer uploads them again.
TEST(HeadlessDraw, TexturesOutliveARendererAndUploadAgainToTheNext) {
    auto texture = std::make_shared<vh::Texture>("kept", 2, 2, std::vector<uint8_t>(16, 255));
    for (int round = 0; round < 2; ++round) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(texture->Native(renderer), nullptr);
        vh::Texture::ReleaseAllFor(renderer);  // what a display does as it closes
        // The renderer goes before the surface, since it draws into that surface's pixels.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Clears any older message, so that the check below sees only what the destructor causes.
    SDL_ClearError();
    texture.reset();                   // its destructor must not touch the closed renderers
    EXPECT_STREQ(SDL_GetError(), "");  // SDL says "Invalid texture" when handed one it already freed
}

}  // namespace
