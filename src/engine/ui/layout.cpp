/*
 * Sizes and places UI nodes in a walk down the tree, one axis at a time. On each node a fitter
 * first sets the size its components ask for, then a group divides that size among the children
 * that take part, and the walk goes on into the children. Measuring runs the other way: a linear
 * group answers for its size by asking its children, which may be groups too. Heights can depend
 * on widths already set, as with wrapped text and flexible grids, so the order of the axes
 * matters.
 */
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh {

VH_REGISTER_COMPONENT(LayoutElement);
VH_REGISTER_COMPONENT(RowLayout);
VH_REGISTER_COMPONENT(ColumnLayout);
VH_REGISTER_COMPONENT(GridLayout);
VH_REGISTER_COMPONENT(ContentSizeFitter);

// --- Sizes ------------------------------------------------------------------------------------------------------

LayoutSize LayoutElement::Override(int axis, LayoutSize size) const {
    const float min = axis == 0 ? _minWidth : _minHeight;
    const float preferred = axis == 0 ? _preferredWidth : _preferredHeight;
    const float flexible = axis == 0 ? _flexibleWidth : _flexibleHeight;
    // A negative field means not set and leaves the measured size alone; zero is a real override.
    if (min >= 0.0f) {
        size.min = min;
    }
    if (preferred >= 0.0f) {
        size.preferred = preferred;
    }
    if (flexible >= 0.0f) {
        size.flexible = flexible;
    }
    return size;
}

LayoutSize LayoutElement::SizeOf(const Node& node, int axis) {
    LayoutSize size;
    const LayoutElement* element = nullptr;
    for (const auto& component : node.Components()) {
        if (!component->Alive() || !component->Enabled()) {
            continue;
        }
        if (auto* own = ComponentCast<const LayoutElement>(component.get())) {
            // The element is only remembered here and applied after the loop, so its overrides win
            // wherever it stands among the components. The other sources are merged by taking the
            // largest of each figure.
            element = own;
        } else if (auto* source = dynamic_cast<const LayoutSizeSource*>(component.get())) {
            const LayoutSize asked = source->LayoutSizeFor(axis);
            size.min = std::max(size.min, asked.min);
            size.preferred = std::max(size.preferred, asked.preferred);
            size.flexible = std::max(size.flexible, asked.flexible);
        }
    }
    if (element) {
        size = element->Override(axis, size);
    }
    // Preferred is never left below the minimum: a text wanting 60 under a minimum of 100 prefers
    // 100. Arrange shrinks from preferred towards minimum and relies on this order.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

bool LayoutElement::TakesPart(const Node& node) {
    // Requiring a rectangle here is what lets Children hand out its pointers without a null check.
    if (!node.ActiveInHierarchy() || !node.GetComponent<RectTransform>()) {
        return false;
    }
    const auto* element = node.GetComponent<LayoutElement>();
    // A disabled element cannot take its node out of the layout.
    return !(element && element->Enabled() && element->IgnoreLayout());
}

// --- Groups -----------------------------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (Node* child : GetNode().Children()) {
        if (LayoutElement::TakesPart(*child)) {
            children.push_back(child->GetComponent<RectTransform>());
        }
    }
    return children;
}

float LayoutGroup::AlignmentOn(int axis) const {
    const auto index = static_cast<int>(_alignment);
    // Alignments are numbered row by row from the upper left, three to a row. Index 5 gives 5 % 3
    // = 2, so 1.0 across (right), and 5 / 3 = 1, so 0.5 down (middle).
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    glm::vec2 delta = child.SizeDelta();
    // Once the call below has brought both anchors to one point, the size delta is the child's
    // size itself.
    delta[axis] = size;
    child.SetSizeDelta(delta);
    PlaceChild(child, axis, position);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position) {
    // Children hang from the upper-left corner, so positions grow rightwards and downwards.
    child.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    const float size = child.SizeDelta()[axis];
    glm::vec2 anchored = child.AnchoredPosition();
    // The anchored position is that of the pivot, not of the edge. At position 10 with size 100
    // and a centred pivot, x becomes 60 and y becomes -60.
    anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

LayoutSize LinearLayout::ChildSize(RectTransform& child, int axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = LayoutElement::SizeOf(child.GetNode(), axis);
    } else {
        // A child that keeps its own size asks for exactly that.
        size.min = size.preferred = child.Rect().Size()[axis];
        // Its flexible share still counts: the child can be given a wider slot and be aligned
        // within it, while its own size stays.
        size.flexible = LayoutElement::SizeOf(child.GetNode(), axis).flexible;
    }
    if (Expands(axis)) {
        // Expanding gives each child a weight of at least 1; a larger weight of its own is kept.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

LayoutSize LinearLayout::LayoutSizeFor(int axis) const {
    const auto children = Children();
    LayoutSize total;
    const bool along = axis == _mainAxis;
    for (RectTransform* child : children) {
        const LayoutSize size = ChildSize(*child, axis);
        // Along the main axis sizes add up; across it the largest child decides.
        if (along) {
            total.min += size.min;
            total.preferred += size.preferred;
            total.flexible += size.flexible;
        } else {
            total.min = std::max(total.min, size.min);
            total.preferred = std::max(total.preferred, size.preferred);
            total.flexible = std::max(total.flexible, size.flexible);
        }
    }
    if (along && children.size() > 1) {
        // Three children have two gaps: with preferred sizes of 50, spacing of 10 and 20 of
        // padding in all, the group prefers 150 + 20 + 20 = 190.
        const float gaps = _spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += PaddingOn(axis);
    total.preferred += PaddingOn(axis);
    return total;
}

void LinearLayout::Arrange(int axis) {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const auto children = Children();
    const float available = rect->Rect().Size()[axis] - PaddingOn(axis);
    const float alignment = AlignmentOn(axis);

    if (axis != _mainAxis) {
        for (RectTransform* child : children) {
            const LayoutSize size = ChildSize(*child, axis);
            const float own = Controls(axis)
                                  ? std::clamp(available, size.min, size.flexible > 0.0f ? available : size.preferred)
                                  : child->Rect().Size()[axis];
            // The room the child leaves free is split by the alignment: 80 to spare at 0.5 starts
            // it 40 after the padding.
            const float start = PaddingStart(axis) + (available - own) * alignment;
            Controls(axis) ? PlaceChild(*child, axis, start, own) : PlaceChild(*child, axis, start);
        }
        return;
    }

    LayoutSize total;
    std::vector<LayoutSize> sizes;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        total.min += sizes.back().min;
        total.preferred += sizes.back().preferred;
        total.flexible += sizes.back().flexible;
    }
    // Without children, the unsigned size minus one would wrap round to a huge number.
    const float gaps = children.empty() ? 0.0f : _spacing * static_cast<float>(children.size() - 1);
    float position = PaddingStart(axis);
    float perFlexible = 0.0f;
    const float surplus = available - gaps - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible > 0.0f) {
            // Spare room goes out by weight: 80 over weights 1 and 3 is 20 per unit, so 20 and 60.
            // With no weights at all, the whole run of children is shifted by the alignment
            // instead.
            perFlexible = surplus / total.flexible;
        } else {
            position += surplus * alignment;
        }
    }
    // Short of room, every child shrinks from its preferred size towards its minimum alike.
    float towardsPreferred = 1.0f;
    if (total.preferred > total.min) {
        // Minimums of 50 and 100, preferred sizes of 100 and 200 and room for 225 give (225 - 150)
        // / (300 - 150) = 0.5, so slots of 75 and 150. Below the minimums the factor stops at 0
        // and the children run past the end.
        towardsPreferred = std::clamp((available - gaps - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& size = sizes[i];
        const float slot = size.min + (size.preferred - size.min) * towardsPreferred + size.flexible * perFlexible;
        if (Controls(axis)) {
            PlaceChild(*children[i], axis, position, slot);
        } else {
            const float own = children[i]->Rect().Size()[axis];
            PlaceChild(*children[i], axis, position + (slot - own) * alignment);
        }
        // Advances by the slot and not by the child's own size, so a child that keeps its size
        // does not pull the next ones closer.
        position += slot + _spacing;
    }
}

glm::ivec2 GridLayout::CellCounts() const {
    const int count = static_cast<int>(Children().size());
    int columns = 1;
    int rows = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumns:
            columns = std::max(1, _constraintCount);
            // Adding columns - 1 before the integer division rounds up: 7 children in 3 columns
            // need 3 rows.
            rows = std::max(1, (count + columns - 1) / columns);
            break;
        case GridConstraint::FixedRows:
            rows = std::max(1, _constraintCount);
            columns = std::max(1, (count + rows - 1) / rows);
            break;
        case GridConstraint::Flexible: {
            auto* rect = GetNode().GetComponent<RectTransform>();
            // A row of n cells has only n - 1 gaps, so one spacing is added to the width before
            // dividing: 320 with cells of 100 and spacing of 10 gives 330 / 110 = 3 columns.
            const float width = rect ? rect->Rect().Width() - PaddingOn(0) : 0.0f;
            // The small allowance keeps a row that fits exactly from losing a column to rounding.
            columns =
                std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
            rows = std::max(1, (count + columns - 1) / columns);
            break;
        }
    }
    return {columns, rows};
}

LayoutSize GridLayout::LayoutSizeFor(int axis) const {
    const int count = static_cast<int>(Children().size());
    const glm::ivec2 cells = CellCounts();
    int along = axis == 0 ? cells.x : cells.y;
    if (axis == 0 && _constraint == GridConstraint::Flexible) {
        // Counting the columns that fit the current width would make the grid prefer about the
        // width it already has. It asks for a roughly square block instead: 7 children give 3
        // columns.
        along = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float span = static_cast<float>(along) * _cellSize[axis] + static_cast<float>(along - 1) * _spacing[axis];
    LayoutSize size;
    size.preferred = span + PaddingOn(axis);
    // A flexible grid can fall back to a single column, so one cell is its least width; otherwise
    // it cannot go below its preferred size.
    size.min = axis == 0 && _constraint == GridConstraint::Flexible ? _cellSize.x + PaddingOn(0) : size.preferred;
    return size;
}

void GridLayout::Arrange(int axis) {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const auto children = Children();
    const glm::ivec2 cells = CellCounts();
    // Across, only the columns that hold a child are aligned: two children in a grid of four
    // columns are centred as a pair.
    const int used = axis == 0 ? std::min(cells.x, static_cast<int>(children.size())) : cells.y;
    const float needed =
        static_cast<float>(used) * _cellSize[axis] + static_cast<float>(std::max(0, used - 1)) * _spacing[axis];
    const float available = rect->Rect().Size()[axis] - PaddingOn(axis);
    const float start = PaddingStart(axis) + (available - needed) * AlignmentOn(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // Cells fill row by row: in 3 columns, the child at index 5 lands in column 2 of row 1,
        // both counted from 0.
        const int cell = axis == 0 ? index % cells.x : index / cells.x;
        PlaceChild(*children[i], axis, start + static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]),
                   _cellSize[axis]);
    }
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) {
        return;
    }
    const LayoutSize size = LayoutElement::SizeOf(GetNode(), axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    mode == FitMode::MinSize ? size.min : size.preferred);
}

// --- The pass ---------------------------------------------------------------------------------------------------

bool HasLayout(const Node& node) {
    // A disabled fitter or group counts here as well; LayoutNode is where the enabled flags are
    // checked.
    return node.GetComponent<ContentSizeFitter>() != nullptr || node.GetComponent<LayoutGroup>() != nullptr;
}

void LayoutNode(Node& node) {
    auto* fitter = node.GetComponent<ContentSizeFitter>();
    auto* group = node.GetComponent<LayoutGroup>();
    const bool fits = fitter && fitter->Enabled();
    const bool arranges = group && group->Enabled();
    // Width before height: a grid's height depends on how many columns its width holds.
    for (int axis = 0; axis < 2; ++axis) {
        // The fitter goes first so that the group divides the fitted size and not the one from
        // before.
        if (fits) {
            fitter->Fit(axis);
        }
        if (arranges) {
            group->Arrange(axis);
        }
    }
}

void LayoutNow(Node& node) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    LayoutNode(node);
    // Walked in place: laying out changes no tree, and a snapshot per node was a good part of every frame.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        // Children come after their parent because they arrange their own content within the size
        // it has just given them.
        LayoutNow(node.Child(i));
    }
}

}  // namespace vh
