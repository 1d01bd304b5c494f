#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "base/reflection.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

namespace vh {

class RectTransform;

/// Where a layout puts its content when the content is smaller than the rectangle.
enum class LayoutAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
VH_ENUM(LayoutAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight);

/// Places the active children of its node. A disabled group leaves them where they are. Groups are laid out in
/// the frame's layout step and at once by LayoutNow.
class LayoutGroup : public ComponentKind<LayoutGroup>, public LayoutSizeSource {
public:
    /// Padding as left, right, top, bottom.
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    void SetAlignment(LayoutAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] LayoutAlignment Alignment() const { return _alignment; }

    /// Places the children along one axis (0 = x, 1 = y); LayoutNow calls x first, then y.
    virtual void Arrange(int axis) = 0;

protected:
    [[nodiscard]] std::vector<RectTransform*> Children() const;
    /// 0 at the start of the axis (left, or top), 1 at its end.
    [[nodiscard]] float AlignmentOn(int axis) const;
    [[nodiscard]] float PaddingOn(int axis) const {
        return axis == 0 ? _padding.x + _padding.y : _padding.z + _padding.w;
    }
    [[nodiscard]] float PaddingStart(int axis) const { return axis == 0 ? _padding.x : _padding.z; }
    /// Sets a child's place (from the start edge: left, or top) and size along an axis.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
    static void PlaceChild(RectTransform& child, int axis, float position);

    glm::vec4 _padding{0.0f};
    LayoutAlignment _alignment = LayoutAlignment::UpperLeft;
    VH_FIELDS(LayoutGroup, _padding, _alignment);
};

/// Children one after another along one axis, with spacing; it can set their sizes and hand out spare room.
class LinearLayout : public ComponentKind<LinearLayout, LayoutGroup> {
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildSize(bool width, bool height) {
        _controlChildWidth = width;
        _controlChildHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _forceExpandWidth = width;
        _forceExpandHeight = height;
    }

    [[nodiscard]] LayoutSize LayoutSizeFor(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    [[nodiscard]] bool Controls(int axis) const { return axis == 0 ? _controlChildWidth : _controlChildHeight; }
    [[nodiscard]] bool Expands(int axis) const { return axis == 0 ? _forceExpandWidth : _forceExpandHeight; }
    [[nodiscard]] LayoutSize ChildSize(RectTransform& child, int axis) const;

    int _mainAxis;

protected:
    float _spacing = 0.0f;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    bool _forceExpandWidth = false;
    bool _forceExpandHeight = false;
    VH_FIELDS_DERIVED(LinearLayout, LayoutGroup, _spacing, _controlChildWidth, _controlChildHeight, _forceExpandWidth,
                      _forceExpandHeight);
};

/// Children left to right.
class RowLayout final : public ComponentOf<RowLayout, LinearLayout> {
public:
    RowLayout() : ComponentOf<RowLayout, LinearLayout>(0) {}
    static constexpr std::string_view kTypeName = "Row";
};

/// Children top to bottom.
class ColumnLayout final : public ComponentOf<ColumnLayout, LinearLayout> {
public:
    ColumnLayout() : ComponentOf<ColumnLayout, LinearLayout>(1) {}
    static constexpr std::string_view kTypeName = "Column";
};

/// How many columns a grid has: as many as fit, a fixed number of columns, or a fixed number of rows.
enum class GridConstraint : uint8_t { Flexible, FixedColumns, FixedRows };
VH_ENUM(GridConstraint, Flexible, FixedColumns, FixedRows);

/// Children in cells of one size, row by row from the upper left.
class GridLayout final : public ComponentOf<GridLayout, LayoutGroup> {
public:
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    void SetConstraint(GridConstraint constraint, int count) {
        _constraint = constraint;
        _constraintCount = count;
    }

    [[nodiscard]] LayoutSize LayoutSizeFor(int axis) const override;
    void Arrange(int axis) override;
    /// Columns and rows for the current children and width.
    [[nodiscard]] glm::ivec2 CellCounts() const;

private:
    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    VH_FIELDS_DERIVED(GridLayout, LayoutGroup, _cellSize, _spacing, _constraint, _constraintCount);
};

/// How a content fitter sizes its rectangle along one axis.
enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
VH_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rectangle to what its content asks (a group's children, a label's text).
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
public:
    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    /// Sizes the rectangle along one axis now.
    void Fit(int axis);

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
    VH_FIELDS(ContentSizeFitter, _horizontal, _vertical);
};

}  // namespace vh
