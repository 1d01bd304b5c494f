#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/load_context.h"
#include "engine/scene/xml_source.h"
#include "engine/ui/ui_fixture.h"
#include "school_screens/loading/loading_sky.h"

namespace {

// The sky is plain colour with no texture; its top, middle and bottom colours sit at the rectangle's top, at the
// authored height and at its foot, and a whole-screen sky on its own is opaque enough to clear the frame with.
TEST(LoadingSky, PaintsItsThreeColoursAtTheirHeightsWithoutATexture) {
    vh::test::UiWorld ui;
    vh::Node& node = ui.canvasNode->CreateChild("Sky");
    auto& rect = node.AddComponent<vh::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.25f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    vh::LoadContext context("loading.xml");
    const auto source = vh::XmlSource::Parse(
        R"(<LoadingSky top="#4AA8F0" middle="#8FCDF7" bottom="#E4F5FF" middleAt="0.55"/>)", context);
    ASSERT_TRUE(source.Ok());
    auto sky = vh::ComponentRegistry::Create(source.Root().name(), source.Attributes(source.Root()), context,
                                             source.LineOf(source.Root()));
    ASSERT_NE(sky, nullptr);
    node.AttachComponent(std::move(sky));
    ASSERT_EQ(context.ErrorCount(), 0);
    ui.world.Tick(1.0 / 60.0);  // the canvas takes the screen's size

    vh::DrawList list;
    ui.canvas->Draw(list);
    ASSERT_EQ(list.DrawCalls(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, nullptr);
    ASSERT_EQ(list.Vertices().size(), 6u);
    EXPECT_EQ(list.Indices().size(), 12u);
    // The rectangle spans screen heights 180 to 720; the middle colour lies 0.55 of that down from the top.
    const float middle = 720.0f - 0.55f * 540.0f;
    for (const vh::Vertex& v : list.Vertices()) {
        const vh::Color32 expected = v.position.y == 720.0f   ? vh::Color32{0x4A, 0xA8, 0xF0, 255}
                                     : v.position.y == 180.0f ? vh::Color32{0xE4, 0xF5, 0xFF, 255}
                                                              : vh::Color32{0x8F, 0xCD, 0xF7, 255};
        if (v.position.y != 720.0f && v.position.y != 180.0f) {
            EXPECT_NEAR(v.position.y, middle, 1e-3f);
        }
        EXPECT_EQ(v.color, expected) << v.position.y;
        EXPECT_TRUE(v.position.x == 0.0f || v.position.x == 1280.0f);
    }
    EXPECT_FALSE(list.Cover().has_value());  // three colours are not one plain cover
}

}  // namespace
