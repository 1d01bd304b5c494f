#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/logging/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_library.h"

namespace {

vh::TextureHandle MakeTexture(const char* name) {
    return std::make_shared<vh::Texture>(name, 2, 2, std::vector<uint8_t>(16, 255));
}

std::array<vh::Vertex, 4> Square(float x, float y, float side) {
    return {{{{x, y}, {}, {0, 1}},
             {{x + side, y}, {}, {1, 1}},
             {{x + side, y + side}, {}, {1, 0}},
             {{x, y + side}, {}, {0, 0}}}};
}

TEST(DrawList, BatchesBreakOnTextureBlendAndClip) {
    auto a = MakeTexture("a");
    auto b = MakeTexture("b");
    vh::DrawList list;
    list.AddQuad(a, vh::BlendMode::Alpha, Square(0, 0, 10));
    list.AddQuad(a, vh::BlendMode::Alpha, Square(20, 0, 10));     // same batch
    list.AddQuad(b, vh::BlendMode::Alpha, Square(40, 0, 10));     // new texture
    list.AddQuad(b, vh::BlendMode::Additive, Square(60, 0, 10));  // new blend
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    list.AddQuad(b, vh::BlendMode::Additive, Square(60, 60, 10));  // new clip, the intersection
    list.PopClip();
    list.PopClip();
    list.AddQuad(a, vh::BlendMode::Alpha, Square(35, 0, 10));  // back to a over b: a new batch after it

    ASSERT_EQ(list.DrawCalls(), 5u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[1].firstIndex, 12u);
    ASSERT_TRUE(list.Batches()[3].clip.has_value());
    EXPECT_EQ(*list.Batches()[3].clip, (vh::Rect{50, 50, 50, 50}));
    EXPECT_FALSE(list.Batches()[4].clip.has_value());
    EXPECT_EQ(list.Vertices().size(), 24u);
    EXPECT_EQ(list.Indices()[12], 8u);  // indices are offset to the quad's own vertices
}

TEST(DrawList, AnAdditionJoinsTheLatestBatchOfItsKindUnlessWhatCameBetweenTouchesIt) {
    auto a = MakeTexture("a");
    auto b = MakeTexture("b");
    struct Case {
        const char* what;
        float thirdX;              // where the second quad of a goes, after b at 40..50
        std::size_t drawCalls;
        std::size_t firstBatchQuads;
    };
    const Case cases[] = {
        {"clear of b: joins the first batch", 20, 2, 2},
        {"over b: stays above it", 45, 3, 1},
        {"sharing b's edge: counts as touching", 30, 3, 1},
    };
    for (const Case& c : cases) {
        vh::DrawList list;
        list.AddQuad(a, vh::BlendMode::Alpha, Square(0, 0, 10));
        list.AddQuad(b, vh::BlendMode::Alpha, Square(40, 0, 10));
        list.AddQuad(a, vh::BlendMode::Alpha, Square(c.thirdX, 0, 10));
        ASSERT_EQ(list.DrawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(list.Batches()[0].indexCount, 6 * c.firstBatchQuads) << c.what;
        // Laid out batch by batch: the last batch's indices end the list and point at its own vertices.
        EXPECT_EQ(list.Indices().size(), 18u) << c.what;
        EXPECT_EQ(list.Vertices()[list.Indices().back()].position.x, c.drawCalls == 2 ? 40.0f : c.thirdX)
            << c.what;
    }
}

TEST(DrawList, ABatchHoldsBackOnlyWhatTouchesThePartsItDrew) {
    auto back = MakeTexture("back");
    auto icon = MakeTexture("icon");
    struct Case {
        const char* what;
        int icons;         // icons drawn in a row over their backs, 20 apart
        float lastX;       // where one more back goes
        std::size_t drawCalls;
    };
    const Case cases[] = {
        // The icons' batch spans 0..30 round both cells, but the gap between them is clear of it.
        {"in the gap between two cells: joins the backs", 2, 10, 2},
        {"over an icon: stays above it", 2, 20, 3},
        // More separate icons than a batch keeps rectangles of: what it keeps still covers each of them.
        {"over one of many icons: stays above it", 40, 400, 3},
    };
    for (const Case& c : cases) {
        vh::DrawList list({2000.0f, 100.0f});
        for (int i = 0; i < c.icons; ++i) {
            list.AddQuad(back, vh::BlendMode::Alpha, Square(20.0f * static_cast<float>(i), 0, 6));
            list.AddQuad(icon, vh::BlendMode::Alpha, Square(20.0f * static_cast<float>(i), 0, 6));
        }
        list.AddQuad(back, vh::BlendMode::Alpha, Square(c.lastX, 0, 6));
        EXPECT_EQ(list.DrawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(list.Vertices().size(), 4u * (2u * static_cast<std::size_t>(c.icons) + 1u)) << c.what;
    }
}

TEST(DrawList, GeometryWhollyOffTheTargetOrOutsideItsClipIsLeftOut) {
    auto a = MakeTexture("a");
    vh::DrawList list({100.0f, 100.0f});
    list.AddQuad(a, vh::BlendMode::Alpha, Square(-30, 10, 10));
    list.AddQuad(a, vh::BlendMode::Alpha, Square(10, 120, 10));
    EXPECT_EQ(list.DrawCalls(), 0u);
    list.AddQuad(a, vh::BlendMode::Alpha, Square(95, 95, 10));  // a corner on it
    EXPECT_EQ(list.DrawCalls(), 1u);
    EXPECT_EQ(list.Vertices().size(), 4u);

    // Under a clip, what lies clear of it beyond the pixel its scissor may round out to is left out; what touches
    // that pixel stays.
    list.Clear();
    list.PushClip({20.5f, 20.5f, 40, 40});
    list.AddQuad(a, vh::BlendMode::Alpha, Square(70, 30, 10));  // right of it
    list.AddQuad(a, vh::BlendMode::Alpha, Square(30, 5, 10));   // below it
    EXPECT_EQ(list.DrawCalls(), 0u);
    list.AddQuad(a, vh::BlendMode::Alpha, Square(10, 30, 10));  // ends on the pixel left of its edge
    list.AddQuad(a, vh::BlendMode::Alpha, Square(55, 55, 10));  // over its corner
    EXPECT_EQ(list.Vertices().size(), 8u);
}

TEST(DrawList, AnOpaquePlainScreenCoverBecomesAClearOfWhatItHides) {
    struct Case {
        const char* name;
        std::array<vh::Vertex, 4> quad;
        bool textured;
        bool clipped;
        bool covers;
        vh::BlendMode blend = vh::BlendMode::Alpha;
    };
    auto tinted = [](std::array<vh::Vertex, 4> quad, vh::Color32 color) {
        for (auto& corner : quad) {
            corner.color = color;
        }
        return quad;
    };
    const vh::Color32 sky{120, 190, 240, 255};
    const std::array<vh::Vertex, 4> diamond{
        {{{640, -400}, sky, {}}, {{1700, 360}, sky, {}}, {{640, 1100}, sky, {}}, {{-400, 360}, sky, {}}}};
    const Case cases[] = {
        {"opaque plain, exactly the screen", tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 720}}, {{0, 720}}}}, sky), false,
         false, true},
        {"opaque plain, past the edges", tinted({{{{-5, -5}}, {{1300, -5}}, {{1300, 730}}, {{-5, 730}}}}, sky), false,
         false, true},
        {"translucent", tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 720}}, {{0, 720}}}}, {10, 10, 10, 200}), false, false,
         false},
        {"textured", tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 720}}, {{0, 720}}}}, sky), true, false, false},
        {"clipped", tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 720}}, {{0, 720}}}}, sky), false, true, false},
        {"short of the top", tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 700}}, {{0, 700}}}}, sky), false, false, false},
        {"turned: its box covers the screen, it does not", diamond, false, false, false},
        {"added light: what lies under it still shows",
         tinted({{{{0, 0}}, {{1280, 0}}, {{1280, 720}}, {{0, 720}}}}, sky), false, false, false,
         vh::BlendMode::Additive},
    };
    auto picture = MakeTexture("picture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vh::DrawList list;
        list.AddQuad(picture, vh::BlendMode::Alpha, Square(10, 10, 100));  // a screen the cover would hide
        if (c.clipped) {
            list.PushClip({0, 0, 1280, 720});
        }
        list.AddQuad(c.textured ? picture : nullptr, c.blend, c.quad);
        if (c.clipped) {
            list.PopClip();
        }
        list.AddQuad(picture, vh::BlendMode::Alpha, Square(50, 50, 10));  // drawn over the cover
        if (c.covers) {
            ASSERT_TRUE(list.Cover().has_value());
            EXPECT_EQ(list.Cover()->b, 240);
            ASSERT_EQ(list.DrawCalls(), 1u);
            EXPECT_EQ(list.Vertices().size(), 4u);
            EXPECT_EQ(list.Vertices()[0].position.x, 50.0f);
        } else {
            EXPECT_FALSE(list.Cover().has_value());
            EXPECT_EQ(list.Vertices().size(), 12u);
        }
        list.Clear();
        EXPECT_FALSE(list.Cover().has_value());
    }
}

TEST(DrawList, WorldQuadProjectsDropsBehindAndSplitsWhenTilted) {
    vh::CameraView camera;  // at (0, 0, -10), fov 60, 1280x720
    vh::DrawList list;
    list.SetCamera(&camera);
    const std::array<vh::WorldVertex, 4> facing{
        {{{0, 0, 0}, {}, {0, 1}}, {{1, 0, 0}, {}, {1, 1}}, {{1, 1, 0}, {}, {1, 0}}, {{0, 1, 0}, {}, {0, 0}}}};
    list.AddWorldQuad(nullptr, vh::BlendMode::Alpha, facing);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_NEAR(list.Vertices()[1].position.x, 702.354f, 1e-3f);
    EXPECT_NEAR(list.Vertices()[2].position.y, 422.354f, 1e-3f);

    // A ground plane running away from the camera spans depths 1 to 40: split into a grid.
    const std::array<glm::vec3, 4> ground{glm::vec3{-10, -2, -9}, glm::vec3{10, -2, -9}, glm::vec3{10, -2, 30},
                                          glm::vec3{-10, -2, 30}};
    EXPECT_GT(list.GridSplitFor(ground), 4);
    EXPECT_EQ(list.GridSplitFor({facing[0].position, facing[1].position, facing[2].position, facing[3].position}), 1);

    // Behind the camera: nothing is added.
    list.Clear();
    const std::array<vh::WorldVertex, 4> behind{
        {{{0, 0, -20}, {}, {}}, {{1, 0, -20}, {}, {}}, {{1, 1, -20}, {}, {}}, {{0, 1, -20}, {}, {}}}};
    list.AddWorldQuad(nullptr, vh::BlendMode::Alpha, behind);
    EXPECT_EQ(list.DrawCalls(), 0u);
}

TEST(DrawList, ATriangleCrossingTheNearPlaneKeepsThePartInFront) {
    vh::CameraView camera;  // at (0, 0, -10), near plane 0.3
    vh::DrawList list;
    list.SetCamera(&camera);
    // One corner at depth 0.2, just behind the near plane; the other two at depth 10.
    const std::array<vh::WorldVertex, 3> triangle{{{{-1, -1, -9.8f}, {255, 0, 0, 255}, {0, 0}},
                                                   {{1, -1, 0}, {0, 0, 255, 255}, {1, 0}},
                                                   {{0, 1, 0}, {0, 0, 255, 255}, {0, 1}}}};
    const std::array<uint32_t, 3> one{0, 1, 2};
    list.AddWorldTriangles(nullptr, vh::BlendMode::Alpha, triangle, one);
    // Cut off, the triangle leaves a quad: two triangles over four corners.
    ASSERT_EQ(list.Vertices().size(), 4u);
    ASSERT_EQ(list.Indices().size(), 6u);
    // The first corner is where the edge to the second meets the plane, a hundredth of a ninety-eighth of the way.
    const float t = 0.1f / 9.8f;
    const vh::Vertex& cut = list.Vertices()[0];
    EXPECT_NEAR(cut.uv.x, t, 1e-5f);
    EXPECT_NEAR(cut.uv.y, 0.0f, 1e-6f);
    const glm::vec3 expected = camera.WorldToScreen(glm::vec3(-1 + 2 * t, -1, -9.8f + 9.8f * t));
    EXPECT_NEAR(cut.position.x, expected.x, 1e-2f);
    EXPECT_NEAR(cut.position.y, expected.y, 1e-2f);
    EXPECT_NEAR(expected.z, camera.nearPlane, 1e-4f);
    EXPECT_EQ(list.Vertices()[1].uv, glm::vec2(1, 0));  // the corners in front are kept as they are

    // A quad that runs under the camera is split finely, so the part in front keeps its texture straight.
    const std::array<glm::vec3, 4> under{glm::vec3{-10, -2, -20}, glm::vec3{10, -2, -20}, glm::vec3{10, -2, 30},
                                         glm::vec3{-10, -2, 30}};
    EXPECT_EQ(list.GridSplitFor(under), 16);  // the finest split there is
}

TEST(SpriteLibrary, MissingNameLogsOnceAndGivesMagentaPlaceholder) {
    std::vector<std::string> errors;
    const int sink = vh::Log::AddSink([&](vh::LogLevel level, std::string_view message) {
        if (level == vh::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    auto& library = vh::SpriteLibrary::Instance();
    auto first = library.Get("no_such_sprite_here");
    auto second = library.Get("no_such_sprite_here");
    vh::Log::RemoveSink(sink);

    ASSERT_TRUE(first);
    EXPECT_TRUE(first->placeholder);
    EXPECT_EQ(first, second);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_sprite_here"), std::string::npos);
    const auto& pixels = first->Texture()->Pixels();
    EXPECT_EQ(pixels[0], 255);  // magenta at the first texel
    EXPECT_EQ(pixels[1], 0);
    EXPECT_EQ(pixels[2], 255);
    EXPECT_FALSE(library.Find("no_such_sprite_here"));
}

TEST(SortKey, LayerThenOrderThenFarToNearThenTree) {
    using K = vh::SortKey;
    EXPECT_TRUE(K::Before({0, 5, 1.0f, 9}, {1, 0, 9.0f, 0}));
    EXPECT_TRUE(K::Before({0, 1, 1.0f, 9}, {0, 2, 9.0f, 0}));
    EXPECT_TRUE(K::Before({0, 0, 9.0f, 9}, {0, 0, 1.0f, 0}));  // the far one draws first
    EXPECT_TRUE(K::Before({0, 0, 1.0f, 1}, {0, 0, 1.0f, 2}));
    EXPECT_FALSE(K::Before({0, 0, 1.0f, 2}, {0, 0, 1.0f, 2}));
}

}  // namespace
