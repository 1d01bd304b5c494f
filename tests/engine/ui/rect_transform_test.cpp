#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::ExpectRect;
using test::UiWorld;

struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec4 at720;   // screen rect x, y, w, h at 1280x720 (scale 0.5, canvas 2560x1440)
    glm::vec4 at1080;  // at 2400x1080 (scale 0.9375, canvas 2560x1152)
};

TEST(RectTransform, AnchorsPivotsAndOffsetsAtBothScreenSizes) {
    const RectCase cases[] = {
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {200, 100},
         {1170, 655, 100, 50},
         {2193.75f, 958.125f, 187.5f, 93.75f}},
        {"stretched, inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-40, -60},
         {5, 10, 1260, 690},
         {9.375f, 18.75f, 2362.5f, 1023.75f}},
        {"bottom centre, pivot at its foot",
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0},
         {0, 50},
         {400, 120},
         {540, 25, 200, 60},
         {1012.5f, 46.875f, 375, 112.5f}},
        {"left third, full height",
         {0, 0},
         {1.0f / 3.0f, 1},
         {0, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0, 426.6667f, 720},
         {0, 0, 800, 1080}},
    };
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(2400, 1080)}) {
        UiWorld ui(screen);
        for (const RectCase& c : cases) {
            auto& rect = ui.Element(*ui.canvasNode, c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
            const glm::vec4 want = screen.x == 1280 ? c.at720 : c.at1080;
            ExpectRect(rect.ScreenRect(), want.x, want.y, want.z, want.w, c.name);
        }
    }
}

TEST(RectTransform, OffsetsSizesAndNestedRectsFollowTheParent) {
    UiWorld ui;
    auto& panel = ui.Element(*ui.canvasNode, "Panel", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
    // Left half of the panel, 10 units in from its top and bottom.
    auto& half = ui.Element(panel.GetNode(), "Half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, -20});
    ExpectRect(half.ScreenRect(), 1170, 660, 50, 40);
    EXPECT_EQ(half.OffsetMin(), glm::vec2(0, 10));
    EXPECT_EQ(half.OffsetMax(), glm::vec2(0, -10));

    half.SetOffsetMin({20, 0});  // Left edge in by 20 units, bottom back on the anchor.
    ExpectRect(half.ScreenRect(), 1180, 655, 40, 45);

    panel.SetSize({400, 300});  // Grows leftwards and downwards from the pinned top-right pivot.
    ExpectRect(panel.ScreenRect(), 1070, 555, 200, 150);
    ExpectRect(half.ScreenRect(), 1080, 555, 90, 145);  // A query right after the change is exact.

    auto& stretched = ui.Element(*ui.canvasNode, "Stretched", {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_EQ(stretched.SizeDelta(), glm::vec2(1000 - 2560, 80));
    ExpectRect(stretched.ScreenRect(), 390, -20, 500, 40);

    // The screen turns: the same layout at the other size without touching a rectangle.
    ui.system->SetScreenSize({2400, 1080});
    ExpectRect(panel.ScreenRect(), 2006.25f, 770.625f, 375, 281.25f);
}

TEST(RectTransform, PivotChangesAndReparentingKeepThePlace) {
    UiWorld ui;
    auto& box = ui.Element(*ui.canvasNode, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {300, 200});
    box.GetNode().SetLocalScale(glm::vec3(2.0f));
    const UiRect before = box.ScreenRect();
    box.SetPivotKeepingPlace({0, 1});
    ExpectRect(box.ScreenRect(), before.min.x, before.min.y, before.Width(), before.Height(), "pivot");
    EXPECT_EQ(box.AnchoredPosition(), glm::vec2(100 - 300, 40 + 200));

    auto& frame = ui.Element(*ui.canvasNode, "Frame", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {600, 400});
    auto& sticker = ui.Element(frame.GetNode(), "Sticker", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    const UiRect placed = sticker.ScreenRect();

    // Cover the box exactly, then go home keeping the world placement just reached.
    sticker.StretchOver(box);
    ExpectRect(sticker.ScreenRect(), before.min.x, before.min.y, before.Width(), before.Height(), "stretched");
    sticker.SetParentKeepingPlace(&frame.GetNode());
    EXPECT_EQ(sticker.GetNode().Parent(), &frame.GetNode());
    ExpectRect(sticker.ScreenRect(), before.min.x, before.min.y, before.Width(), before.Height(), "back home");
    EXPECT_NE(sticker.ScreenRect(), placed);
    EXPECT_EQ(sticker.AnchorMin(), glm::vec2(0, 0));  // The anchors stay those StretchOver set.
    EXPECT_EQ(sticker.AnchorMax(), glm::vec2(1, 1));
}

}  // namespace
}  // namespace vh
