#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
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
    // A group of the panel's own multiplies in, unless it ignores the groups above it.
    auto& own = panel.GetNode().AddComponent<AlphaGroup>();
    own.SetAlpha(0.8f);
    for (const auto& [ignores, alpha] : {std::pair{false, 102}, std::pair{true, 204}}) {
        own.SetIgnoreParentGroups(ignores);
        list.Clear();
        ui.canvas->Draw(list);
        EXPECT_EQ(list.Vertices()[0].color.a, alpha) << "ignoring the parents: " << ignores;
    }
    own.SetAlpha(1.0f);
    own.SetIgnoreParentGroups(false);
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

// A large framed picture drawn nine-sliced sends its middle cell without blending exactly when every texel the
// middle samples is opaque: the middle itself and one texel round it.
TEST(UiDrawing, ANineSliceImageSendsAnOpaqueMiddleWithoutBlending) {
    UiWorld ui;
    auto& panel = ui.Element(*ui.canvasNode, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& image = panel.GetNode().AddComponent<UiImage>();
    image.SetDrawMode(SpriteDrawMode::Sliced);
    const auto draw = [&](int clearX, int clearY) {
        std::vector<uint8_t> pixels(40 * 40 * 4, 255);
        pixels[(0 * 40 + 0) * 4 + 3] = 0;  // a see-through corner, as a frame's rounded one
        if (clearX >= 0) {
            pixels[(static_cast<std::size_t>(clearY) * 40 + clearX) * 4 + 3] = 128;
        }
        auto sprite = std::make_shared<Sprite>(*FramedSprite());
        sprite->textures[0] = std::make_shared<Texture>("framed", 40, 40, std::move(pixels));
        image.SetSprite(sprite);
        DrawList list;
        ui.canvas->Draw(list);
        std::vector<std::pair<BlendMode, uint32_t>> batches;
        for (const DrawBatch& batch : list.Batches()) {
            batches.emplace_back(batch.blend, batch.indexCount);
        }
        return batches;
    };
    using Batches = std::vector<std::pair<BlendMode, uint32_t>>;
    EXPECT_EQ(draw(-1, -1), (Batches{{BlendMode::Opaque, 6u}, {BlendMode::Alpha, 48u}}));
    EXPECT_EQ(draw(20, 20), (Batches{{BlendMode::Alpha, 54u}})) << "a see-through texel in the middle";
    EXPECT_EQ(draw(9, 20), (Batches{{BlendMode::Alpha, 54u}})) << "one the middle's edge samples";
    EXPECT_EQ(draw(5, 20), (Batches{{BlendMode::Opaque, 6u}, {BlendMode::Alpha, 48u}})) << "one in the border";
    // A button-sized middle is not worth a batch of its own.
    panel.SetSizeDelta({160, 100});
    EXPECT_EQ(draw(-1, -1), (Batches{{BlendMode::Alpha, 54u}}));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A particle effect under a canvas is part of the UI: painted by the canvas between the graphics before and after
// it, in the canvas's pixels, and left alone by the cameras.
// Until a scene brings something to show, a frame that asks to skip a blank picture touches nothing: an empty
// canvas is blank, an image on it or a camera's background is not.
// Under a mask, a part that lies wholly outside it is not painted at all (the rows of a scrolled list out of view),
// a part with a child that reaches into the mask is, and a row scrolled into view draws where it now lies.
TEST(UiDrawing, PartsWhollyOutsideAMaskAreLeftOutUnlessSomethingOfThemReachesIntoIt) {
    UiWorld ui;
    // 200 units square, 100 pixels at this scale, 200 pixels in from the lower left, well inside the screen; the
    // content hangs from its top.
    auto& viewport = ui.Element(*ui.canvasNode, "Viewport", {0, 0}, {0, 0}, {0, 0}, {400, 400}, {200, 200});
    viewport.GetNode().AddComponent<RectMask>();
    auto& content = ui.Element(viewport.GetNode(), "Content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 600});
    const auto row = [&](const char* name, float belowTop) -> Node& {
        auto& rect = ui.Element(content.GetNode(), name, {0, 1}, {0, 1}, {0, 1}, {0, -belowTop}, {200, 100});
        rect.GetNode().AddComponent<UiImage>().SetColor(Color{1, 0, 0, 1});
        return rect.GetNode();
    };
    row("Shown", 0);
    row("Hidden", 300);
    Node& reaching = row("Reaching", 220);
    // A badge on the reaching row's top edge, 30 units above it and 10 into the row.
    ui.Element(reaching, "Badge", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, -10}, {40, 40})
        .GetNode()
        .AddComponent<UiImage>()
        .SetColor(Color{0, 1, 0, 1});

    DrawList list;
    ui.canvas->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 8u) << "the shown row and the badge";
    EXPECT_EQ(list.Vertices()[4].color, (Color32{0, 255, 0, 255}));

    // Scrolled by 300: the hidden row comes into view and the shown one leaves it.
    content.SetAnchoredPosition({0, 300});
    list.Clear();
    ui.canvas->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 8u) << "the hidden row and the reaching one";
    test::ExpectRect(Bounds(list), 200, 250, 100, 90, "the row in view and the reaching one past the mask's edge");
}

TEST(UiDrawing, AFrameIsBlankUntilACanvasDrawsOrACameraClears) {
    UiWorld ui;
    Renderer renderer(nullptr);
    const TextureHandle target = Texture::CreateTarget("frame", 1280, 720);
    EXPECT_FALSE(renderer.DrawFrame(ui.world, target, {.blank = true})) << "an empty canvas";
    EXPECT_TRUE(renderer.DrawFrame(ui.world, target)) << "drawn black when not asked to skip";

    auto& panel = ui.Element(*ui.canvasNode, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto& image = panel.GetNode().AddComponent<UiImage>();
    image.SetColor(Color{1, 0, 0, 1});
    EXPECT_TRUE(renderer.DrawFrame(ui.world, target, {.blank = true})) << "an image on the canvas";
    image.SetEnabled(false);
    EXPECT_FALSE(renderer.DrawFrame(ui.world, target, {.blank = true})) << "the image switched off";

    ui.world.CreateRoot("Camera").AddComponent<Camera>();
    EXPECT_TRUE(renderer.DrawFrame(ui.world, target, {.blank = true})) << "a camera clears to its background";
}

TEST(UiDrawing, ParticlesUnderACanvasDrawInItsTreeOrder) {
    UiWorld ui;
    // Just short of the whole screen: an opaque plain cover of all of it would become the target's clear.
    ui.Element(*ui.canvasNode, "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2, -2})
        .GetNode()
        .AddComponent<UiImage>()
        .SetColor(Color{0, 0, 1, 1});
    Node& effect =
        ui.Element(*ui.canvasNode, "Effect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetNode();
    auto& emitter = effect.AddComponent<ParticleEmitter>();
    emitter.SetSettings(EmitterSettings::ParseText(
        R"(<Emitter rate="0" maxParticles="1" lifetime="10" speed="0" size="20" shape="Circle" radius="0"
             color="#FF0000" playOnAwake="false"><Burst t="0" count="1"/></Emitter>)",
        "inline.effect.xml"));
    ui.Element(*ui.canvasNode, "Front", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100})
        .GetNode()
        .AddComponent<UiImage>()
        .SetColor(Color{0, 1, 0, 1});
    (void)effect.GetComponent<RectTransform>()->ScreenRect();  // placed, as the frame's layout step does
    emitter.Play();
    emitter.Advance(0.0f);
    ASSERT_EQ(emitter.Stage(), DrawStage::InCanvas);

    DrawList list;
    ui.canvas->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 12u);  // back, the particle, front
    EXPECT_EQ(list.Vertices()[0].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(list.Vertices()[4].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(list.Vertices()[8].color, (Color32{0, 255, 0, 255}));
    // 20 canvas units round the canvas's centre are 10 screen pixels at 1280x720.
    UiRect particle{list.Vertices()[4].position, list.Vertices()[4].position};
    for (std::size_t i = 4; i < 8; ++i) {
        particle.min = glm::min(particle.min, list.Vertices()[i].position);
        particle.max = glm::max(particle.max, list.Vertices()[i].position);
    }
    test::ExpectRect(particle, 635, 355, 10, 10, "particle");

    // Out from under the canvas, the same effect is a world renderer again.
    effect.SetParent(nullptr);
    EXPECT_EQ(emitter.Stage(), DrawStage::World);
}

}  // namespace
}  // namespace vh
