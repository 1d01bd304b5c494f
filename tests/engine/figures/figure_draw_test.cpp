#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figures/figure.h"
#include "engine/figures/figure_outline.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace {

TEST(FigureDrawing, EachShownSlotIsOneTintedQuadInDrawOrderAndParticlesAddLight) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Pip");
    auto& figure = node.AddComponent<vh::Figure>();
    figure.SetData(vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/pip.figure.xml"));
    figure.SetTint({1.0f, 0.5f, 0.0f, 1.0f});
    vh::CameraView camera;  // at (0, 0, -10) looking at the figure's plane
    vh::DrawList list;
    list.SetCamera(&camera);

    figure.Draw(list);
    std::size_t shown = 0;
    for (int slot : figure.Pose().DrawOrder()) {
        shown += figure.Pose().AttachmentOf(slot) ? 1 : 0;
    }
    EXPECT_EQ(list.Vertices().size(), 4 * shown);
    EXPECT_EQ(list.Vertices().front().color, (vh::Color32{255, 128, 0, 255}));

    // The shadow is first in the draw order and sits at the feet: below the hair, which is drawn later.
    const float shadowY = list.Vertices()[0].position.y;
    const float lastY = list.Vertices().back().position.y;
    figure.SetAttachment("hair", "");
    list.Clear();
    figure.Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4 * (shown - 1));
    EXPECT_LT(shadowY, lastY);

    auto& emitter = world.CreateRoot("Sparks").AddComponent<vh::ParticleEmitter>();
    emitter.SetSettings(vh::EmitterSettings::Load(std::string(VH_SOURCE_DIR) + "/assets/effects/sparks.effect.xml"));
    emitter.Play();
    emitter.Advance(0.1f);
    list.Clear();
    emitter.Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4 * emitter.ParticleCount());
    ASSERT_FALSE(list.Batches().empty());
    EXPECT_EQ(list.Batches().front().blend, vh::BlendMode::Additive);
}

// Each shown part's shape, in the rim's colour on the silhouette page, pushed out by the width in screen pixels in
// eight directions, all drawn before the figure itself; switched off, the figure alone.
TEST(FigureDrawing, AnOutlineDrawsEachPartsSilhouetteAtEightOffsetsBehindTheFigure) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Pip");
    auto& figure = node.AddComponent<vh::Figure>();
    figure.SetData(vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/pip.figure.xml"));
    figure.SetAttachment("shadow", "");
    // The torso on pages of its own, so the pages each pass draws from can be told apart.
    vh::SpriteLibrary& library = vh::SpriteLibrary::Instance();
    const vh::SpriteHandle before = library.Find("pip_torso");
    auto torso = std::make_shared<vh::Sprite>(before ? *before : *vh::SpriteLibrary::Placeholder());
    torso->name = "pip_torso";
    torso->page = "figure_draw_test";
    torso->textures[0] = std::make_shared<vh::Texture>("main", 1, 1, std::vector<uint8_t>(4, 255));
    torso->textures[2] = std::make_shared<vh::Texture>("silhouette", 1, 1, std::vector<uint8_t>(4, 255));
    library.Add(torso);
    vh::CameraView camera;
    camera.orthographic = true;
    camera.orthoSize = 3.6f;  // 100 pixels a world unit on a 720 pixel high screen
    vh::DrawList list;
    list.SetCamera(&camera);
    figure.Draw(list);
    const std::vector<vh::Vertex> plain = list.Vertices();
    const std::size_t parts = plain.size() / 4;
    ASSERT_GT(parts, 0u);

    auto& outline = node.AddComponent<vh::FigureOutline>();
    outline.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    outline.SetWidth(3.0f);
    figure.SetAttachment("hair", "");  // one part fewer, so nothing kept from the first draw shows through
    list.Clear();
    figure.Draw(list);
    const std::size_t shown = parts - 1;
    ASSERT_EQ(list.Vertices().size(), 4 * shown * 9);
    const auto& vertices = list.Vertices();
    const std::size_t front = 4 * shown * 8;  // where the figure itself starts
    for (std::size_t i = 0; i < front; ++i) {
        EXPECT_EQ(vertices[i].color, (vh::Color32{51, 102, 153, 128})) << i;
    }
    EXPECT_EQ(vertices[front].color, (vh::Color32{255, 255, 255, 255}));
    // The first pass sits 3 pixels to the right of the figure, the second 3 to the left, then up, then down.
    for (std::size_t i = 0; i < 4 * shown; ++i) {
        EXPECT_NEAR(vertices[i].position.x - vertices[front + i].position.x, 3.0f, 1e-3f);
        EXPECT_NEAR(vertices[4 * shown + i].position.x - vertices[front + i].position.x, -3.0f, 1e-3f);
        EXPECT_NEAR(vertices[8 * shown + i].position.y - vertices[front + i].position.y, 3.0f, 1e-3f);
        EXPECT_NEAR(vertices[12 * shown + i].position.y - vertices[front + i].position.y, -3.0f, 1e-3f);
    }
    // The rim takes each part's picture from the silhouette page, the figure from the main one.
    std::size_t rimIndices = 0;
    std::size_t bodyIndices = 0;
    for (const auto& batch : list.Batches()) {
        rimIndices += batch.texture == torso->textures[2] ? batch.indexCount : 0;
        bodyIndices += batch.texture == torso->textures[0] ? batch.indexCount : 0;
    }
    EXPECT_EQ(rimIndices, 6u * 8u);
    EXPECT_EQ(bodyIndices, 6u);

    // A skipped slot (a ground shadow, say) gets no rim but is drawn.
    outline.SetSkippedSlots({"torso", "no such slot"});
    list.Clear();
    figure.Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4 * ((shown - 1) * 8 + shown));

    outline.SetEnabled(false);
    list.Clear();
    figure.Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4 * shown);
    library.RemovePage("figure_draw_test");
    if (before) {
        library.Add(before);
    }
}

// Drawing keeps the sprite each part found; a page loaded again (here: one sprite replaced) is drawn from anew.
TEST(FigureDrawing, AReplacedSpriteIsDrawnFromTheNextFrameOn) {
    vh::World world;
    auto& figure = world.CreateRoot("Pip").AddComponent<vh::Figure>();
    figure.SetData(vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/pip.figure.xml"));
    vh::CameraView camera;
    vh::DrawList list;
    list.SetCamera(&camera);
    vh::SpriteLibrary& library = vh::SpriteLibrary::Instance();
    const vh::SpriteHandle before = library.Find("shadow");
    auto replaced = std::make_shared<vh::Sprite>(before ? *before : *vh::SpriteLibrary::Placeholder());
    replaced->name = "shadow";
    replaced->page = "figure_draw_test";
    replaced->uv = {0.25f, 0.5f, 0.125f, 0.0625f};
    figure.Draw(list);
    library.Add(replaced);
    list.Clear();
    figure.Draw(list);
    // The shadow is at the back: the first quad. Its bottom left corner takes the top left of the sprite's uv.
    EXPECT_EQ(list.Vertices().front().uv, glm::vec2(0.25f, 0.5625f));
    library.RemovePage("figure_draw_test");
    if (before) {
        library.Add(before);
    }
}

}  // namespace
