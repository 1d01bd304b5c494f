/*
 * Checks how a label measures, reports and draws its text, from the font size it picks to the
 * vertices it emits. Labels are placed on a UiWorld canvas, then asked directly, sized by a row
 * during a world tick, or drawn into a list whose vertices are counted.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_look.h"
#include "ui_fixture.h"

namespace {

using vh::test::UiWorld;

TEST(Label, ReportsOverflowShrinksToFitAndCountsCharacters) {
    UiWorld ui;
    auto& rect = ui.Element(*ui.canvasNode, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80});
    auto& label = rect.GetNode().AddComponent<vh::Label>();
    label.SetFontSize(60);
    // Without wrapping the text has to fit on one line of 400 units, so at size 60 it overflows.
    label.SetWrap(false);
    label.SetText("Улучшить <sprite name=soft> здание школы");
    EXPECT_TRUE(label.LabelOverflows());
    // The words have 8, 6 and 5 characters, and three spaces and the sprite make 23. The text
    // below leaves the sprite out but keeps the spaces on both sides of it.
    EXPECT_EQ(label.CharacterCount(), 23u);  // the sprite counts as one character, tags none
    EXPECT_EQ(label.LabelText(), "Улучшить  здание школы");

    label.SetAutoSize(true, 14);
    EXPECT_FALSE(label.LabelOverflows());
    EXPECT_LT(label.ShownFontSize(), 60.0f);
    EXPECT_GE(label.ShownFontSize(), 14.0f);
}

TEST(Label, TellsARowItsPreferredWidthAndShowsInTheLook) {
    UiWorld ui;
    auto& rowRect = ui.Element(*ui.canvasNode, "Row", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {2000, 100});
    auto& row = rowRect.GetNode().AddComponent<vh::RowLayout>();
    row.SetSpacing(20);
    // The row must control its children's sizes, or both labels would keep their 10 by 10.
    row.SetControlChildSize(true, true);
    auto& a = ui.Element(rowRect.GetNode(), "A", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    auto& short_ = a.GetNode().AddComponent<vh::Label>();
    short_.SetText("Hi");
    auto& b = ui.Element(rowRect.GetNode(), "B", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    auto& long_ = b.GetNode().AddComponent<vh::Label>();
    long_.SetText("A much longer caption");
    ui.world.Tick(1.0f / 60);  // the layout step sizes the children from their text

    EXPECT_NEAR(a.Size().x, short_.PreferredSize().x, 0.5f);
    EXPECT_GT(b.Size().x, 3 * a.Size().x);
    const auto labels = vh::VisibleLabels(*ui.system);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "A much longer caption");
    EXPECT_EQ(labels[1].path, "Canvas/Row/B");
    EXPECT_FALSE(labels[1].overflow);
}

TEST(Label, TypingOutDrawsOnlyTheVisibleCharacters) {
    UiWorld ui;
    auto& rect = ui.Element(*ui.canvasNode, "Tip", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& label = rect.GetNode().AddComponent<vh::Label>();
    label.SetText("abc def");
    vh::DrawList all;
    ui.canvas->Draw(all);
    label.SetMaxVisibleCharacters(4);  // "abc " : three letters with ink
    vh::DrawList typed;
    ui.canvas->Draw(typed);
    // Each inked character is a quad of four vertices. A space uses up one of the visible
    // characters but draws nothing, so four visible ones give 3 quads.
    EXPECT_EQ(all.Vertices().size(), 6u * 4);
    EXPECT_EQ(typed.Vertices().size(), 3u * 4);
}

}  // namespace
