#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace {

// A 40x20 px sprite in the right half of a page, with 10 px borders left and right and 5 top and bottom.
vh::Sprite Framed() {
    vh::Sprite sprite;
    sprite.name = "framed";
    sprite.uv = {0.5f, 0.0f, 0.5f, 1.0f};
    sprite.size = {40, 20};
    sprite.borders = {10, 5, 10, 5};
    return sprite;
}

TEST(SpriteMesh, NineSliceKeepsCornersAndShrinksBordersThatWouldCross) {
    const vh::Sprite sprite = Framed();
    std::vector<vh::SpriteMeshVertex> v;
    std::vector<uint32_t> i;
    vh::BuildSpriteMesh(
        sprite, {.origin = {0, 0}, .size = {200, 100}, .mode = vh::SpriteDrawMode::Sliced, .unitsPerPixel = 1.0f}, v,
        i);
    ASSERT_EQ(v.size(), 36u);  // nine quads
    EXPECT_EQ(i.size(), 54u);
    // The bottom-left corner cell keeps 10x5 px and shows the sprite's first quarter of width.
    EXPECT_EQ(v[2].position, glm::vec2(10, 5));
    EXPECT_NEAR(v[2].uv.x, 0.5f + 0.5f * 0.25f, 1e-6f);
    EXPECT_NEAR(v[2].uv.y, 0.75f, 1e-6f);  // v runs down the page
    // The centre cell stretches.
    EXPECT_EQ(v[4 * 4 + 2].position, glm::vec2(190, 95));

    v.clear();
    vh::BuildSpriteMesh(sprite, {.size = {10, 100}, .mode = vh::SpriteDrawMode::Sliced, .unitsPerPixel = 1.0f}, v, i);
    const float widest =
        std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; })->position.x;
    EXPECT_FLOAT_EQ(widest, 10.0f);  // borders of 10 + 10 squeezed into 10
}

TEST(SpriteMesh, LinearAndRadialFills) {
    const vh::Sprite sprite = Framed();
    std::vector<vh::SpriteMeshVertex> v;
    std::vector<uint32_t> i;
    vh::BuildSpriteMesh(sprite, {.size = {100, 10}, .fill = vh::FillMethod::Horizontal, .fillAmount = 0.3f}, v, i);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[1].position.x, 30.0f);
    EXPECT_NEAR(v[1].uv.x, 0.5f + 0.5f * 0.3f, 1e-6f);

    v.clear();
    i.clear();
    vh::BuildSpriteMesh(sprite, {.size = {100, 10}, .fill = vh::FillMethod::Horizontal, .fillAmount = 0.0f}, v, i);
    EXPECT_TRUE(v.empty());

    // A quarter turn from the top: the fan runs from the top middle past the top-right corner to the right middle.
    v.clear();
    vh::BuildSpriteMesh(sprite, {.size = {10, 10}, .fill = vh::FillMethod::Radial, .fillAmount = 0.25f}, v, i);
    ASSERT_EQ(v.size(), 4u);  // centre, top middle, corner, right middle
    EXPECT_NEAR(v[1].position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(v[1].position.y, 10.0f, 1e-4f);
    EXPECT_NEAR(v[2].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(v[2].position.y, 10.0f, 1e-4f);
    EXPECT_NEAR(v[3].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(v[3].position.y, 5.0f, 1e-4f);
}

float DrawnWidth(const vh::DrawList& list) {
    float low = 1e9f;
    float high = -1e9f;
    for (const auto& vertex : list.Vertices()) {
        low = std::min(low, vertex.position.x);
        high = std::max(high, vertex.position.x);
    }
    return high - low;
}

TEST(SpriteRendererDraw, SpunQuadIsHalfAsWideAndDeepSpritesDriftLess) {
    vh::World world;
    vh::Sprite plain = Framed();
    plain.size = {100, 100};
    plain.borders = {};
    auto sprite = std::make_shared<vh::Sprite>(plain);
    vh::Node& node = world.CreateRoot("Quad");
    auto& renderer = node.AddComponent<vh::SpriteRenderer>();
    renderer.SetSprite(sprite);

    vh::CameraView camera;
    vh::DrawList list;
    list.SetCamera(&camera);
    renderer.Draw(list);
    const float facing = DrawnWidth(list);
    EXPECT_NEAR(facing, 62.354f, 1e-2f);

    list.Clear();
    node.SetLocalEulerAngles({0, 60, 0});
    renderer.Draw(list);
    EXPECT_NEAR(DrawnWidth(list) / facing, 0.5f, 0.02f);  // perspective makes the near edge a little wider

    // Panning the camera by one unit moves a sprite at z 0 by 62.35 px, one at z 1.8 by 52.84 px.
    const glm::vec3 nearBefore = camera.WorldToScreen({0, 0, 0});
    const glm::vec3 deepBefore = camera.WorldToScreen({0, 0, 1.8f});
    camera.position.x += 1.0f;
    EXPECT_NEAR(nearBefore.x - camera.WorldToScreen({0, 0, 0}).x, 62.354f, 1e-3f);
    EXPECT_NEAR(deepBefore.x - camera.WorldToScreen({0, 0, 1.8f}).x, 52.8425f, 1e-3f);
}

}  // namespace

namespace {

// A 4x2 page: its left half fully opaque, its right half's top row half see-through.
std::shared_ptr<vh::Texture> HalfOpaquePage() {
    std::vector<uint8_t> pixels(4 * 2 * 4, 255);
    pixels[(0 * 4 + 3) * 4 + 3] = 128;
    return std::make_shared<vh::Texture>("half", 4, 2, std::move(pixels));
}

vh::Sprite PartOf(const std::shared_ptr<vh::Texture>& page, vh::Rect uv) {
    vh::Sprite sprite;
    sprite.name = "part";
    sprite.textures[0] = page;
    sprite.uv = uv;
    sprite.size = {2.0f, 2.0f};
    return sprite;
}

}  // namespace

TEST(SpriteOpacity, OnlyAPartWithEveryTexelOpaqueIsDrawnAsOpaqueAndAnEditIsSeen) {
    const auto page = HalfOpaquePage();
    const vh::Sprite left = PartOf(page, {0.0f, 0.0f, 0.5f, 1.0f});
    const vh::Sprite right = PartOf(page, {0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_TRUE(left.IsOpaque());
    EXPECT_FALSE(right.IsOpaque());
    EXPECT_EQ(left.BlendFor(vh::BlendMode::Alpha), vh::BlendMode::Opaque);
    EXPECT_EQ(left.BlendFor(vh::BlendMode::Additive), vh::BlendMode::Additive);  // light still adds
    EXPECT_EQ(right.BlendFor(vh::BlendMode::Alpha), vh::BlendMode::Alpha);

    // A placeholder or a render target is never taken for opaque.
    vh::Sprite placeholder = left;
    placeholder.placeholder = true;
    EXPECT_FALSE(placeholder.IsOpaque());
    EXPECT_FALSE(PartOf(vh::Texture::CreateTarget("target", 4, 2), {0.0f, 0.0f, 1.0f, 1.0f}).IsOpaque());

    // A page still to be read is not read to answer: it counts as see-through until something else reads it.
    int reads = 0;
    const auto deferred = vh::Texture::Deferred("deferred", 4, 2, [&reads]() -> std::optional<std::vector<uint8_t>> {
        ++reads;
        return std::vector<uint8_t>(4 * 2 * 4, 255);
    });
    const vh::Sprite waiting = PartOf(deferred, {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(waiting.IsOpaque());
    EXPECT_EQ(reads, 0);
    (void)deferred->Pixels();
    EXPECT_TRUE(waiting.IsOpaque());
    EXPECT_EQ(reads, 1);

    // The page's content changes: the answer follows it.
    page->EditPixels()[(1 * 4 + 0) * 4 + 3] = 0;
    page->MarkRowsChanged(1, 2);
    EXPECT_FALSE(left.IsOpaque());

    // Drawn on screen, the opaque part's batch says so.
    vh::DrawList list({4.0f, 2.0f});
    const vh::Sprite whole = PartOf(HalfOpaquePage(), {0.0f, 0.0f, 0.5f, 1.0f});
    vh::SpriteShape shape;
    shape.size = {2.0f, 2.0f};
    vh::DrawSpriteOnScreen(list, whole, shape, vh::Color{1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].blend, vh::BlendMode::Opaque);
}
