#include <gtest/gtest.h>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace vh {
namespace {

// A 400x300 viewport in the lower-left corner (screen 0..200 x 0..150) over a list 1000 high, shown from its top,
// whose first row is a button.
struct ListScene : test::UiWorld {
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;

    ListScene() {
        auto& viewport = Element(*canvasNode, "List", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
        viewport.GetNode().AddComponent<UiImage>().SetColor(Color{0, 0, 0, 0});
        viewport.GetNode().AddComponent<RectMask>();
        content = &Element(viewport.GetNode(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        auto& row = Element(content->GetNode(), "Row", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
        row.GetNode().AddComponent<UiImage>();
        row.GetNode().AddComponent<Button>().onClick.Connect([this] { ++clicks; });
        scroll = &viewport.GetNode().AddComponent<ScrollView>();
        scroll->SetContent(content);
    }
};

TEST(ScrollView, DragScrollsAndDoesNotClick) {
    ListScene ui;
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 1.0f);  // 1 = top
    ui.Tap({100, 125});
    EXPECT_EQ(ui.clicks, 1);
    // A move within the threshold (10 pixels at 96 dpi) is still a tap, and scrolls nothing.
    ui.Finger({100, 125}, TouchPhase::Began);
    ui.Finger({104, 130}, TouchPhase::Moved);
    ui.Finger({104, 130}, TouchPhase::Ended);
    EXPECT_EQ(ui.clicks, 2);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 0);
    // The threshold is a distance on the glass: at twice the dpi, twice the pixels.
    ui.input.SetDpi(192);
    ui.Drag({100, 125}, {100, 140}, 3);
    EXPECT_EQ(ui.clicks, 3);
    ui.input.SetDpi(96);

    // Up by 100 pixels (200 units) from the button, slowly enough that nothing is flung.
    ui.scroll->SetInertia(false);
    ui.Drag({100, 125}, {100, 225}, 10);
    EXPECT_EQ(ui.clicks, 3);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 200);
    EXPECT_NEAR(ui.scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-5f);

    // Dragged far past the end, the content stops at the bottom of the list: no overshoot.
    ui.Drag({100, 20}, {100, 700}, 4);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 700);
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 0.0f);

    // Scrolling off: a drag leaves the list where it is, and a press that wanders on the button still clicks it.
    ui.scroll->SetScrollable(false);
    ui.Drag({100, 140}, {100, 40}, 4);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 700);
    ui.scroll->SetVerticalNormalizedPosition(1.0f);
    ui.Drag({40, 130}, {160, 130}, 4);
    EXPECT_EQ(ui.clicks, 4);
}

TEST(ScrollView, InertiaCarriesOnAndStopsAtTheEdge) {
    ListScene ui;
    ui.Drag({100, 20}, {100, 60}, 4);  // 80 units in four frames: a quick flick upwards
    const float released = ui.content->AnchoredPosition().y;
    EXPECT_GT(ui.scroll->Velocity().y, 0.0f);
    for (int i = 0; i < 30; ++i) {
        ui.world.Tick(1.0 / 60.0);
    }
    const float coasted = ui.content->AnchoredPosition().y;
    EXPECT_GT(coasted, released);
    for (int i = 0; i < 600; ++i) {
        ui.world.Tick(1.0 / 60.0);
    }
    EXPECT_EQ(ui.scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_LE(ui.content->AnchoredPosition().y, 700.0f);

    // A hard fling ends exactly at the bottom.
    ui.Drag({100, 5}, {100, 145}, 2);
    for (int i = 0; i < 600; ++i) {
        ui.world.Tick(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 700);

    // Set by code and by the wheel.
    ui.scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 0);
    ui.input.MouseMove({100, 100});
    ui.input.MouseWheel(-2);  // towards the player: further down the list
    ui.world.Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(ui.content->AnchoredPosition().y, 80);
}

}  // namespace
}  // namespace vh
