#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::ExpectRect;
using test::UiWorld;

// Stands in for a label: asks for a fixed size, as text metrics will.
class SizedProbe final : public ComponentOf<SizedProbe>, public LayoutSizeSource {
public:
    static constexpr std::string_view kTypeName = "SizedProbe";
    glm::vec2 size{123, 45};
    [[nodiscard]] LayoutSize LayoutSizeFor(int axis) const override { return {size[axis], size[axis], 0}; }
};

// Fills a grid with five cells inside its first update and reads the last cell's place at once.
class ShelfFiller final : public ComponentOf<ShelfFiller> {
public:
    static constexpr std::string_view kTypeName = "ShelfFiller";
    std::optional<UiRect> lastCell;

    void Update(const FrameTime&) override {
        if (lastCell) {
            return;
        }
        RectTransform* cell = nullptr;
        for (int i = 0; i < 5; ++i) {
            cell = &GetNode().CreateChild("Cell").AddComponent<RectTransform>();
        }
        LayoutNow(GetNode());
        lastCell = cell->ScreenRect();
    }
};

TEST(Layout, GridFilledInsideAHookIsLaidOutAtOnce) {
    UiWorld ui;
    // Hangs from the upper-left corner, 330 units wide; its height fits its rows.
    auto& grid = ui.Element(*ui.canvasNode, "Grid", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 0});
    auto& layout = grid.GetNode().AddComponent<GridLayout>();
    layout.SetCellSize({100, 80});
    layout.SetSpacing({10, 20});
    layout.SetPadding({5, 5, 7, 3});
    grid.GetNode().AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    auto& filler = grid.GetNode().AddComponent<ShelfFiller>();

    ui.world.Tick(1.0 / 60.0);
    // (330 - 10 + 10) / 110 = 3 columns, so the fifth cell is the second of the second row.
    ASSERT_TRUE(filler.lastCell);
    ExpectRect(*filler.lastCell, 57.5f, 626.5f, 50, 40);
    EXPECT_EQ(layout.CellCounts(), glm::ivec2(3, 2));
    EXPECT_FLOAT_EQ(grid.Size().y, 190);  // 7 + 80 + 20 + 80 + 3

    // Two fixed columns: three rows, and the fitter follows in the frame's own layout step.
    layout.SetConstraint(GridConstraint::FixedColumns, 2);
    ui.world.Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(grid.Size().y, 7 + 3 * 80 + 2 * 20 + 3);
    ExpectRect(grid.GetNode().Child(4).GetComponent<RectTransform>()->ScreenRect(), 2.5f, 720 - 0.5f * 287, 50, 40);
}

struct RowScene : UiWorld {
    RectTransform* row = nullptr;
    RowLayout* layout = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;

    RowScene() {
        row = &Element(*canvasNode, "Row", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 200});
        layout = &row->GetNode().AddComponent<RowLayout>();
        layout->SetPadding({10, 10, 5, 5});
        layout->SetSpacing(20);
        layout->SetAlignment(LayoutAlignment::MiddleCenter);
        first = &Element(row->GetNode(), "First", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
        second = &Element(row->GetNode(), "Second", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
    }
};

TEST(Layout, RowAlignsSpacesAndExpandsItsChildren) {
    RowScene ui;
    LayoutNow(ui.row->GetNode());
    // 320 of content in 980: centred, 330 spare on each side.
    ExpectRect(ui.first->ScreenRect(), 170, 37.5f, 50, 25, "first");
    ExpectRect(ui.second->ScreenRect(), 230, 30, 100, 40, "second");

    // Sizes taken over and the spare room shared: each gets half of the 660 spare.
    ui.first->GetNode().AddComponent<LayoutElement>().SetPreferred(0, 100);
    ui.second->GetNode().AddComponent<LayoutElement>().SetPreferred(0, 200);
    ui.layout->SetControlChildSize(true, false);
    ui.layout->SetChildForceExpand(true, false);
    LayoutNow(ui.row->GetNode());
    EXPECT_FLOAT_EQ(ui.first->Size().x, 430);
    EXPECT_FLOAT_EQ(ui.second->Size().x, 530);
    ExpectRect(ui.second->ScreenRect(), 230, 30, 265, 40, "expanded");

    // Too little room: both shrink from preferred towards their minimum alike.
    ui.first->GetNode().GetComponent<LayoutElement>()->SetMin(0, 50);
    ui.second->GetNode().GetComponent<LayoutElement>()->SetMin(0, 50);
    ui.layout->SetChildForceExpand(false, false);
    ui.row->SetSizeDelta({20 + 20 + 200, 200});  // 200 for the children, between their 100 of minimum and 300
    LayoutNow(ui.row->GetNode());
    EXPECT_FLOAT_EQ(ui.first->Size().x, 50 + 50 * 0.5f);
    EXPECT_FLOAT_EQ(ui.second->Size().x, 50 + 150 * 0.5f);
}

TEST(Layout, DisabledGroupsLeaveChildrenAndFittersFollowContent) {
    RowScene ui;
    LayoutNow(ui.row->GetNode());
    const glm::vec2 placed = ui.first->AnchoredPosition();
    ui.layout->SetEnabled(false);
    ui.row->SetSizeDelta({600, 200});
    ui.first->SetSizeDelta({300, 50});
    LayoutNow(ui.row->GetNode());
    EXPECT_EQ(ui.first->AnchoredPosition(), placed);

    // Fit to content: 10 + 300 + 20 + 200 + 10 wide, 5 + 80 + 5 high.
    ui.layout->SetEnabled(true);
    ui.row->GetNode().AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    LayoutNow(ui.row->GetNode());
    EXPECT_EQ(ui.row->Size(), glm::vec2(540, 90));

    // A column that sizes its children asks them for their preferred size (a label's text, later).
    auto& column = ui.Element(*ui.canvasNode, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 500});
    auto& stack = column.GetNode().AddComponent<ColumnLayout>();
    stack.SetControlChildSize(false, true);
    stack.SetSpacing(4);
    auto& label = ui.Element(column.GetNode(), "Label", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    label.GetNode().AddComponent<SizedProbe>();
    auto& hidden = ui.Element(column.GetNode(), "Hidden", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    hidden.GetNode().SetActive(false);
    auto& after = ui.Element(column.GetNode(), "After", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    after.GetNode().AddComponent<SizedProbe>().size = {10, 30};
    LayoutNow(column.GetNode());
    EXPECT_FLOAT_EQ(label.Size().y, 45);
    EXPECT_FLOAT_EQ(label.Size().x, 10);                     // width not controlled
    EXPECT_EQ(after.AnchoredPosition(), glm::vec2(0, -49));  // below the label and the gap; the hidden one skipped
    EXPECT_FLOAT_EQ(stack.LayoutSizeFor(1).preferred, 45 + 4 + 30);
}

}  // namespace
TEST(Layout, TheFramesLayoutFollowsSizesAndGroupsThatChangeAfterItsFirstPass) {
    UiWorld ui;
    auto& column = ui.Element(*ui.canvasNode, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 500});
    column.GetNode().AddComponent<ColumnLayout>().SetSpacing(10);
    auto& first = ui.Element(column.GetNode(), "First", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50});
    auto& second = ui.Element(column.GetNode(), "Second", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(second.AnchoredPosition(), glm::vec2(0, -60));

    // A row that grows pushes the next one down; set back to the same size, nothing moves.
    first.SetSizeDelta({100, 80});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(second.AnchoredPosition(), glm::vec2(0, -90));
    first.SetSizeDelta({100, 80});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(second.AnchoredPosition(), glm::vec2(0, -90));

    // A row added, and a group shown or added after the first pass, are laid out by the next frame.
    auto& third = ui.Element(column.GetNode(), "Third", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50});
    auto& row = ui.Element(*ui.canvasNode, "Row", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 100});
    row.GetNode().SetActive(false);
    row.GetNode().AddComponent<RowLayout>().SetSpacing(5);
    auto& left = ui.Element(row.GetNode(), "Left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {40, 40});
    auto& right = ui.Element(row.GetNode(), "Right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {40, 40});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(third.AnchoredPosition(), glm::vec2(0, -150));
    EXPECT_EQ(right.AnchoredPosition(), glm::vec2(0, 0));  // hidden: left where it was put
    row.GetNode().SetActive(true);
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(left.AnchoredPosition().x, 0);
    EXPECT_EQ(right.AnchoredPosition().x, 45);
    auto& late = ui.Element(third.GetNode(), "Late", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    third.GetNode().AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    third.GetNode().AddComponent<ColumnLayout>().SetPadding({0, 0, 3, 3});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(third.Size().y, 16);  // 3 + 10 + 3
    EXPECT_EQ(late.AnchoredPosition(), glm::vec2(0, -3));
}

}  // namespace vh
