#include <gtest/gtest.h>

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::UiWorld;

// A 40x40 sprite with 10-pixel borders on every side, on a page of its own.
SpriteHandle FramedSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "frame";
    sprite->uv = Rect{0, 0, 1, 1};
    sprite->size = {40, 40};
    sprite->borders = {10, 10, 10, 10};
    return sprite;
}

UiRect Bounds(const DrawList& list) {
    UiRect bounds{list.Vertices().front().position, list.Vertices().front().position};
    for (const Vertex& vertex : list.Vertices()) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

TEST(UiDrawing, ImagesDrawInScreenPixelsFadedByGroupsAndClippedByMasks) {
    UiWorld ui;
    auto& panel = ui.Element(*ui.canvasNode, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& image = panel.GetNode().AddComponent<UiImage>();
    image.SetColor(Color{1, 0, 0, 1});

    DrawList list;
    ui.canvas->Draw(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_FALSE(list.Batches()[0].clip);
    test::ExpectRect(Bounds(list), 540, 310, 200, 100);
    EXPECT_EQ(list.Vertices()[0].color, (Color32{255, 0, 0, 255}));

    // Nine-sliced, the 10-pixel borders keep 10 canvas units (5 screen pixels) at this scale: 9 cells.
    image.SetSprite(FramedSprite());
    image.SetDrawMode(SpriteDrawMode::Sliced);
    list.Clear();
    ui.canvas->Draw(list);
    EXPECT_EQ(list.Vertices().size(), 9u * 4u);
    EXPECT_NEAR(list.Vertices()[1].position.x - list.Vertices()[0].position.x, 5.0f, 1e-4f);

    // A group at half alpha halves every colour's alpha below it; at zero nothing is drawn.
    auto& group = ui.canvasNode->AddComponent<AlphaGroup>();
    group.SetAlpha(0.5f);
    list.Clear();
    ui.canvas->Draw(list);
    EXPECT_EQ(list.Vertices()[0].color.a, 128);
    group.SetAlpha(0.0f);
    list.Clear();
    ui.canvas->Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
    group.SetAlpha(1.0f);

    // A mask clips what lies below it to its own screen rectangle.
    auto& window = ui.Element(*ui.canvasNode, "Window", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    window.GetNode().AddComponent<RectMask>();
    auto& inside = ui.Element(window.GetNode(), "Inside", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2000, 200});
    inside.GetNode().AddComponent<UiImage>();
    list.Clear();
    ui.canvas->Draw(list);
    ASSERT_EQ(list.Batches().size(), 2u);
    ASSERT_TRUE(list.Batches()[1].clip);
    EXPECT_EQ(*list.Batches()[1].clip, (Rect{0, 0, 100, 100}));

    // A horizontal fill at 0.25 draws a quarter of the width.
    image.SetDrawMode(SpriteDrawMode::Simple);
    image.SetFill(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    window.GetNode().SetActive(false);
    list.Clear();
    ui.canvas->Draw(list);
    test::ExpectRect(Bounds(list), 540, 310, 50, 100);
}

}  // namespace
}  // namespace vh
