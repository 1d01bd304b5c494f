#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_look.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::UiWorld;

// A button filling the middle of the 1280x720 screen: canvas units 1080..1480 x 620..820, screen 540..740 x 310..410.
struct ButtonScene : UiWorld {
    Button* button = nullptr;
    int clicks = 0;

    ButtonScene() {
        auto& rect = Element(*canvasNode, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        rect.GetNode().AddComponent<UiImage>();
        button = &rect.GetNode().AddComponent<Button>();
        button->onClick.Connect([this] { ++clicks; });
    }

    /// A full-screen back laid over everything before it, drawn clear.
    UiImage& AddBack(bool takesInput) {
        auto& back = Element(*canvasNode, "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& image = back.GetNode().AddComponent<UiImage>();
        image.SetColor(Color{0, 0, 0, 0});
        image.SetTakesInput(takesInput);
        return image;
    }
};

TEST(UiEvents, ButtonClicksOncePerPressAndReleaseOnIt) {
    ButtonScene scene;
    scene.Tap({640, 360});
    EXPECT_EQ(scene.clicks, 1);

    // Pressed on it, released off it: no click. Pressed off it, released on it: none either.
    scene.Finger({640, 360}, TouchPhase::Began);
    scene.Finger({100, 100}, TouchPhase::Ended);
    scene.Finger({100, 100}, TouchPhase::Began);
    scene.Finger({640, 360}, TouchPhase::Ended);
    EXPECT_EQ(scene.clicks, 1);

    // Not interactable, or under a group that is not, it ignores taps.
    scene.button->SetInteractable(false);
    scene.Tap({640, 360});
    scene.button->SetInteractable(true);
    scene.canvasNode->AddComponent<AlphaGroup>().SetInteractable(false);
    scene.Tap({640, 360});
    EXPECT_EQ(scene.clicks, 1);
}

TEST(UiEvents, PressStampsTheFrameAndHoverFollowsTheFinger) {
    ButtonScene scene;
    scene.Finger({640, 360}, TouchPhase::Began);
    const uint64_t pressFrame = scene.world.Time().frame;
    EXPECT_EQ(scene.system->LastPressFrame(), pressFrame);
    EXPECT_TRUE(scene.button->Hovered());
    EXPECT_TRUE(scene.button->Pressed());
    scene.Finger({640, 360}, TouchPhase::Ended);
    EXPECT_FALSE(scene.button->Hovered());  // A finger that lifts hovers nothing.
    scene.Finger({100, 100}, TouchPhase::Began);
    EXPECT_EQ(scene.system->LastPressFrame(), pressFrame);  // A press on nothing is the scene's, not the UI's.
}

TEST(HitTesting, TransparentBackCatchesTouchesUnlessToldNotTo) {
    ButtonScene scene;
    UiImage& back = scene.AddBack(true);
    EXPECT_EQ(scene.system->Raycast({640, 360}), &back);
    scene.Tap({640, 360});
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_TRUE(ReachableControls(*scene.system).empty());

    back.SetTakesInput(false);
    scene.Tap({640, 360});
    EXPECT_EQ(scene.clicks, 1);

    // A group over the back that stops touches lets them through to what lies below, as does a disabled back.
    back.SetTakesInput(true);
    auto& group = back.GetNode().AddComponent<AlphaGroup>();
    group.SetTakesInput(false);
    scene.Tap({640, 360});
    EXPECT_EQ(scene.clicks, 2);
    const auto reachable = ReachableControls(*scene.system);
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].path, "Canvas/Button");
    test::ExpectRect(reachable[0].rect, 540, 310, 200, 100);
}

TEST(HitTesting, TopmostFirstAcrossCanvasesAndMasks) {
    ButtonScene scene;
    // A second overlay canvas with a lower sort order lies under the first; a higher one lies over it.
    Node& lowNode = scene.world.CreateRoot("Low");
    lowNode.AddComponent<RectTransform>();
    lowNode.AddComponent<Canvas>().SetSortOrder(-1);
    auto& low = scene.Element(lowNode, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    UiImage& lowImage = low.GetNode().AddComponent<UiImage>();
    auto hits = scene.system->RaycastAll({640, 360});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].graphic->GetNode(), &scene.button->GetNode());
    EXPECT_EQ(hits[1].graphic, &lowImage);

    lowNode.GetComponent<Canvas>()->SetSortOrder(5);
    EXPECT_EQ(scene.system->Raycast({640, 360}), &lowImage);

    // A mask clips its subtree's touches to its own rectangle.
    lowNode.GetComponent<Canvas>()->SetSortOrder(-1);
    auto& window = scene.Element(*scene.canvasNode, "Window", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    window.GetNode().AddComponent<RectMask>();
    auto& wide = scene.Element(window.GetNode(), "Wide", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2000, 200});
    UiImage& wideImage = wide.GetNode().AddComponent<UiImage>();
    EXPECT_EQ(scene.system->Raycast({50, 50}), &wideImage);  // inside the mask
    EXPECT_EQ(scene.system->Raycast({500, 50}), &lowImage);  // outside it the wide image is not there
}

// A window with a title and a button, and a screen's back laid over it: the driver's look tells what a player sees
// and can press, through the same ray cast that takes the touches.
TEST(HitTesting, LookSeesOnlyWhatNoOpaqueBackCovers) {
    struct Case {
        const char* what;
        float backAlpha;
        bool backTakesInput;
        int backSortOrder;  // the back's own canvas; 0 puts it in the window's canvas, after the window
        bool seen;
        bool pressable;
    };
    const Case cases[] = {
        {"an opaque back drawn after the window", 1.0f, true, 0, false, false},
        {"an opaque back on a canvas above", 1.0f, true, 5, false, false},
        {"an opaque back on a canvas below", 1.0f, true, -5, true, true},
        {"a dim behind a dialog", 0.5f, true, 0, true, false},
        {"a back that lets touches through", 1.0f, false, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonScene scene;
        auto& caption = scene.Element(scene.button->GetNode(), "Caption", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        caption.GetNode().AddComponent<Label>().SetText("Play");
        Node* backParent = scene.canvasNode;
        if (c.backSortOrder != 0) {
            backParent = &scene.world.CreateRoot("Above");
            backParent->AddComponent<RectTransform>();
            backParent->AddComponent<Canvas>().SetSortOrder(c.backSortOrder);
        }
        auto& back = scene.Element(*backParent, "Loading", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& image = back.GetNode().AddComponent<UiImage>();
        image.SetColor(Color{0.2f, 0.4f, 0.9f, c.backAlpha});
        image.SetTakesInput(c.backTakesInput);
        scene.world.Tick(1.0 / 60.0);

        const auto labels = VisibleLabels(*scene.system);
        EXPECT_EQ(labels.size(), c.seen ? 1u : 0u);
        EXPECT_EQ(ReachableControls(*scene.system).size(), c.pressable ? 1u : 0u);
    }
}

// A perspective camera at (0, 0, -10) looking along +z, 60 degrees, 1280x720.
struct WorldCanvasScene : UiWorld {
    Camera* camera = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    WorldCanvasScene() {
        Node& cameraNode = world.CreateRoot("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        camera = &cameraNode.AddComponent<Camera>();

        // A world canvas 2x1 units round (1, 0, 0), turned 30 degrees about y, so the hit must go through the ray.
        Node& boardNode = world.CreateRoot("Board");
        boardNode.SetLocalPosition({1, 0, 0});
        boardNode.SetLocalEulerAngles({0, 30, 0});
        auto& board = boardNode.AddComponent<RectTransform>();
        board.SetSizeDelta({2, 1});
        auto& canvas = boardNode.AddComponent<Canvas>();
        canvas.SetMode(CanvasMode::World);
        canvas.SetCamera(camera);
        // The button covers the board's right half.
        auto& rect = Element(boardNode, "Button", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        rect.GetNode().AddComponent<UiImage>();
        button = &rect.GetNode().AddComponent<Button>();
        button->onClick.Connect([this] { ++clicks; });
    }
};

TEST(HitTesting, WorldCanvasButtonIsHitThroughThePerspectiveCamera) {
    WorldCanvasScene scene;
    // The button's centre: local (0.5, 0) on the board, turned 30 degrees about y round (1, 0, 0).
    const float angle = glm::radians(30.0f);
    const glm::vec3 centre(1.0f + 0.5f * std::cos(angle), 0.0f, -0.5f * std::sin(angle));
    const glm::vec2 onScreen(scene.camera->View({1280, 720}).WorldToScreen(centre));
    // Under perspective a point nearer the camera lies farther from the middle than its x alone says.
    EXPECT_NEAR(onScreen.x, 640.0f + (1.0f + 0.5f * std::cos(angle)) / (10.0f + centre.z) * 623.5383f, 0.01f);

    scene.Tap(onScreen);
    EXPECT_EQ(scene.clicks, 1);
    // The board's left half is not the button; its far edge lies past x = 1 + cos(30).
    scene.Tap(glm::vec2(scene.camera->View({1280, 720}).WorldToScreen({1.0f - 0.5f * std::cos(angle), 0, 0.25f})));
    scene.Tap(glm::vec2(scene.camera->View({1280, 720}).WorldToScreen({1.0f + 1.1f * std::cos(angle), 0, -0.55f})));
    EXPECT_EQ(scene.clicks, 1);

    const auto reachable = ReachableControls(*scene.system);
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].path, "Board/Button");
    EXPECT_TRUE(reachable[0].rect.Contains(onScreen));

    // A screen overlay above the world canvas takes the tap first.
    auto& cover = scene.Element(*scene.canvasNode, "Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    cover.GetNode().AddComponent<UiImage>().SetColor(Color{0, 0, 0, 0});
    scene.Tap(onScreen);
    EXPECT_EQ(scene.clicks, 1);
}

}  // namespace
}  // namespace vh
