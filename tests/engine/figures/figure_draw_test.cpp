#include <gtest/gtest.h>

#include <string>

#include "engine/figures/figure.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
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

}  // namespace
