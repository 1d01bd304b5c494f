/*
 * Checks the engine helpers against values worked out by hand, from vector rounding to node
 * copies, delayed destruction, texture edits and panel positions. The scene cases share a fixture
 * that owns a world and a log recorder, and they run frames by hand, since destruction shows only
 * after a tick. Texture cases number pixels through the red channel, so a moved or cut pixel shows
 * up in a plain list of integers. The last case installs a global catalogue and takes it away
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/tools/engine_extension_methods.h"
#include "presentation/tools/game_extensions.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using Ext = EngineExtensionMethods;

/// A texture whose red channel numbers its pixels row by row from the top left: 0, 1, 2, ...
TextureHandle Numbered(int width, int height) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {static_cast<uint8_t>(i), 0, 0, 255});
    }
    return std::make_shared<Texture>("numbered", width, height, std::move(pixels));
}

std::vector<int> Reds(const Texture& texture) {
    std::vector<int> reds;
    // Pixels take four bytes, red first, so a step of 4 reads the numbers back in the order
    // Numbered wrote them.
    for (std::size_t i = 0; i < texture.Pixels().size(); i += 4) {
        reds.push_back(texture.Pixels()[i]);
    }
    return reds;
}

TEST(EngineExtensionMethods, VectorsRoundHalvesToEvenAndTruncateTowardZero) {
    struct Case {
        glm::vec2 in;
        glm::vec2 rounded;
        glm::vec2 ceiled;
    };
    // The ties tell the rounding rules apart: 2.5 goes to 2 and -3.5 to -4, while rounding halves
    // away from zero would give 3 for the first. Ceil moves toward positive infinity, so -3.5
    // becomes -3.
    for (const Case& c :
         {Case{{2.5f, -3.5f}, {2.0f, -4.0f}, {3.0f, -3.0f}}, Case{{-2.5f, 3.5f}, {-2.0f, 4.0f}, {-2.0f, 4.0f}},
          Case{{-1.5f, 0.1f}, {-2.0f, 0.0f}, {-1.0f, 1.0f}}}) {
        EXPECT_EQ(Ext::Round(c.in), c.rounded) << c.in.x << "," << c.in.y;
        EXPECT_EQ(Ext::Ceil(c.in), c.ceiled) << c.in.x << "," << c.in.y;
    }
    EXPECT_EQ(Ext::Vector2Int(glm::vec2(-1.9f, 1.9f)), vh::Vector2Int(-1, 1));
    EXPECT_EQ(Ext::Vector3Int(glm::vec3(-1.9f, 1.9f, 2.5f)), vh::Vector3Int(-1, 1, 2));
    EXPECT_EQ(Ext::With(glm::vec2(1.0f, 2.0f), {}, 5.0f), glm::vec2(1.0f, 5.0f));
    EXPECT_TRUE(Ext::IsNaN(glm::vec2(0.0f, std::numeric_limits<float>::quiet_NaN())));
    EXPECT_FALSE(Ext::IsNaN(glm::vec2(0.0f, 1.0f)));

    // Both rectangle forms clamp x and y alike and leave z.
    const glm::vec3 outside{-5.0f, 9.0f, 7.0f};
    EXPECT_EQ(Ext::ClampRect(outside, Rect{0.0f, 0.0f, 4.0f, 2.0f}), glm::vec3(0.0f, 2.0f, 7.0f));
    // This form is given by centre and size: centre (2, 1) and size 4 by 2 cover 0 to 4 and 0 to
    // 2, the same area as above.
    EXPECT_EQ(Ext::ClampRect(outside, SRect{2.0f, 1.0f, 4.0f, 2.0f}), glm::vec3(0.0f, 2.0f, 7.0f));
}

TEST(EngineExtensionMethods, ColoursRaysAndRangeDraws) {
    const Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(Ext::HtmlToColor(fallback, "#FF000080"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(Ext::HtmlToColor(fallback, "not a colour"), fallback);
    EXPECT_EQ(Ext::ToVector2(Ray{{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}}), glm::vec2(1.0f, 2.0f));
    for (int i = 0; i < 50; ++i) {
        const int32_t draw = Ext::GetRandom(vh::Vector2Int(3, 6));
        EXPECT_GE(draw, 3);
        EXPECT_LT(draw, 6);  // the range's second member is excluded
    }
    // Equal ends leave no number below the upper one, and the shared value comes back instead.
    EXPECT_EQ(Ext::GetRandom(vh::Vector2Int(4, 4)), 4);
}

class SceneObjects : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
    void EndFrame() { world.Tick(1.0 / 60.0); }

    World world;
    test::LogCapture log;
};

TEST_F(SceneObjects, CopiesLandBesideTheSourceNamedAndActiveAsAsked) {
    Node& parent = world.CreateRoot("Parent");
    Node& source = parent.CreateChild("Source");
    source.SetLocalPosition({1.0f, 2.0f, 0.0f});
    source.CreateChild("Inner");
    auto& rect = source.AddComponent<RectTransform>();

    Node* copy = Ext::Copy(&source, nullptr, "Copy", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->Name(), "Copy");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->LocalPosition(), source.LocalPosition());
    EXPECT_NE(copy->FindChild("Inner"), nullptr);

    Node& other = world.CreateRoot("Other");
    // The component form copies the node behind the component and returns the matching component
    // on the copy. Without a name argument the copy keeps the source's name.
    RectTransform* rectCopy = Ext::Copy(&rect, &other);
    ASSERT_NE(rectCopy, nullptr);
    EXPECT_EQ(rectCopy->GetNode().Parent(), &other);
    EXPECT_EQ(rectCopy->GetNode().Name(), "Source");
    EXPECT_TRUE(rectCopy->GetNode().ActiveSelf());
    EXPECT_TRUE(log.Lines().empty());

    // A bare nullptr would fit more than one overload, so the casts choose. Either form logs an
    // error and returns null.
    EXPECT_EQ(Ext::Copy(static_cast<const Node*>(nullptr)), nullptr);
    EXPECT_EQ(Ext::Copy(static_cast<const RectTransform*>(nullptr)), nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]: Null prefab"), 2u);
}

TEST_F(SceneObjects, DestroyWaitsForTheFrameOrTheDelayAndLogsMissingObjects) {
    // A Ref turns false once its node is destroyed, so it can still be asked after the frame,
    // where a raw pointer would dangle.
    Ref<Node> atOnce(world.CreateRoot("Zero"));
    Ref<Node> negative(world.CreateRoot("Negative"));
    Ref<Node> later(world.CreateRoot("Later"));
    Ext::Destroy(atOnce.Get(), 0.0f);
    Ext::Destroy(negative.Get(), -1.0f);
    Ext::Destroy(later.Get(), 0.5f);
    EXPECT_TRUE(atOnce && negative);  // nothing goes inside the frame
    EndFrame();
    EXPECT_FALSE(atOnce || negative);
    EXPECT_TRUE(later);
    // Forty more frames make 41/60, about 0.68 seconds in all, well past the 0.5 second delay.
    for (int i = 0; i < 40; ++i) {
        EndFrame();
    }
    EXPECT_FALSE(later);

    Node& holder = world.CreateRoot("Holder");
    Ref<RectTransform> rect(holder.AddComponent<RectTransform>());
    Ext::Destroy<RectTransform>(&holder);
    EndFrame();
    EXPECT_FALSE(rect);
    Ref<Node> whole(world.CreateRoot("Whole"));
    Ext::DestroyGO(&whole->AddComponent<RectTransform>());
    EndFrame();
    EXPECT_FALSE(whole);
    EXPECT_TRUE(log.Lines().empty());

    // The log was still empty above, so these four null calls account for all four errors, three
    // of one wording and one of the other.
    Ext::Destroy(nullptr);
    Ext::Destroy<RectTransform>(nullptr);
    Ext::DestroyComponent(nullptr);
    Ext::DestroyGO(nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]: Can't destroy null obj"), 3u);
    EXPECT_EQ(log.CountStartingWith("[Error]: Can't destroy null component"), 1u);
}

TEST_F(SceneObjects, ActiveFlagsFollowTheHierarchy) {
    Node& parent = world.CreateRoot("Parent");
    auto& rect = parent.CreateChild("Child").AddComponent<RectTransform>();
    Ext::Deactivate(&parent);
    EXPECT_FALSE(Ext::IsActivate(rect));
    // The child's own flag goes off while its parent is off too, so switching the parent back on
    // isn't enough. SetActive hands back its argument, which allows chaining.
    EXPECT_EQ(Ext::SetActive(&rect, false), &rect);
    Ext::Activate(&parent);
    EXPECT_FALSE(Ext::IsActivate(rect));  // its own object is still off
    Ext::Activate(&rect);
    EXPECT_TRUE(Ext::IsActivate(rect));
    EXPECT_EQ(Ext::GetChilds(parent), (std::vector<Node*>{&rect.GetNode()}));
}

TEST(EngineExtensionMethods, TexturesTurnScaleAndCutOutSprites) {
    // 3 wide, 2 high:  0 1 2 / 3 4 5. A quarter turn gives 2 wide, 3 high: 2 5 / 1 4 / 0 3.
    const TextureHandle rotated = Ext::CopyAndRotate(*Numbered(3, 2));
    EXPECT_EQ(rotated->Width(), 2);
    EXPECT_EQ(rotated->Height(), 3);
    // The old right column, 2 over 5, becomes the top row, so the turn is counterclockwise.
    EXPECT_EQ(Reds(*rotated), (std::vector<int>{2, 5, 1, 4, 0, 3}));

    const TextureHandle filled = Ext::CopyAndColorize(*Numbered(2, 2), Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(filled->Pixels(), (std::vector<uint8_t>{10, 20, 30, 40, 10, 20, 30, 40, 10, 20, 30, 40, 10, 20, 30, 40}));

    // Scaling one row 0 1 up to four pixels blends between them and keeps the ends.
    const TextureHandle wide = Ext::Resize(*Numbered(2, 1), 4.9f, 1.0f);
    EXPECT_EQ(wide->Width(), 4);
    // Bytes hold no fractions, so the blended middle pixels land on 0 and 1.
    EXPECT_EQ(Reds(*wide), (std::vector<int>{0, 0, 1, 1}));
    const TextureHandle same = Ext::Resize(*Numbered(3, 2), 3.0f, 2.0f);
    EXPECT_EQ(Reds(*same), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // A sprite over the right column of a 3x2 page, trimmed: its full rectangle is 2 wide, the page part on the
    // right half.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "cut";
    sprite->textures[0] = Numbered(3, 2);
    // The uv starts two thirds across the 3-pixel page, so it selects reds 2 and 5; the content
    // rectangle puts them in the right half of a 2 by 2 sprite, giving rows 0 2 and 0 5.
    sprite->uv = {2.0f / 3.0f, 0.0f, 1.0f / 3.0f, 1.0f};
    sprite->content = {0.5f, 0.0f, 0.5f, 1.0f};
    sprite->size = {2.0f, 2.0f};
    const TextureHandle cut = Ext::ToTexture2D(sprite);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Width(), 2);
    EXPECT_EQ(Reds(*cut), (std::vector<int>{0, 2, 0, 5}));
    // Red 0 is also the number of the page's first pixel, whose alpha is 255, so it takes the
    // alpha byte to prove that nothing was copied here.
    EXPECT_EQ(cut->Pixels()[3], 0);  // the trimmed border is clear
    EXPECT_EQ(Ext::ToTexture2D(sprite, glm::vec2(4.0f, 4.0f))->Width(), 4);
    EXPECT_EQ(Ext::ToTexture2D(nullptr), nullptr);
}

TEST(GameExtensions, PanelsLeaveTheScreenByTheirHideSide) {
    World world;
    Node& screen = world.CreateRoot("Screen");
    screen.AddComponent<RectTransform>().SetSizeDelta({800.0f, 600.0f});
    Node& panel = screen.CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The anchors span 400 by 300 of the 800 by 600 screen, so the wanted size can't simply be
    // used as the size delta; the panel still has to end up 100 by 50.
    GameExtensions::SetSize(rect, {100.0f, 50.0f});
    rect.SetAnchoredPosition({-20.0f, 0.0f});
    EXPECT_EQ(rect.Size(), glm::vec2(100.0f, 50.0f));
    EXPECT_EQ(GameExtensions::GetHideDirection(rect), Direction::Right);
    const glm::vec3 start = panel.LocalPosition();
    // The way out is the panel's size plus its anchored distance: 100 + 20 to the right, 50 + 0
    // upward. The result is a position, not an offset.
    EXPECT_EQ(GameExtensions::GetOutOffScreenPos(rect), start + glm::vec3(120.0f, 0.0f, 0.0f));
    EXPECT_EQ(GameExtensions::GetOutOffScreenPos(rect, Direction::Up), start + glm::vec3(0.0f, 50.0f, 0.0f));
    EXPECT_EQ(GameExtensions::ToVec3(Direction::Down), glm::vec3(0.0f, -1.0f, 0.0f));
}

TEST(GameExtensions, RoomPresetsComeFromTheCatalogue) {
    test::LogCapture log;
    auto resources = std::make_unique<GameResources>();
    bool created = false;
    const auto bank = resources->roomPresets.GetRoomPreset(RoomType::Bank, true, created);
    EXPECT_TRUE(created);
    EXPECT_EQ(resources->roomPresets.GetRoomPreset(RoomType::Bank, true, created), bank);
    EXPECT_FALSE(created);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Creating new room preset for Bank"}));
    // The move leaves the local pointer empty, so the catalogue is reached through GameExtensions
    // from here on.
    GameResources::Use(std::move(resources));
    EXPECT_EQ(GameExtensions::GetRoomPreset(RoomType::Bank), bank);
    EXPECT_EQ(GameExtensions::GetRoomPreset(RoomType::Stairs), nullptr);  // the plain lookup never creates
    // The catalogue is global, and without this it would stay in place for later tests.
    GameResources::Reset();
}

}  // namespace
}  // namespace vh
