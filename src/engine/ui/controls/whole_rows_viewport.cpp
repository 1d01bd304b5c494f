/*
 * Adds up row heights from the top until the next row no longer fits in the parent, then gives its
 * own rectangle that height. It measures again on each update, so resized, added or hidden rows
 * are picked up without a call to Refresh.
 */
#include "engine/ui/controls/whole_rows_viewport.h"

#include "base/logging/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(WholeRowsViewport);

void WholeRowsViewport::Refresh() {
    auto* rect = GetNode().GetComponent<RectTransform>();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent || !_content) {
        Log::ErrorOnce("WholeRowsViewport on '" + GetNode().Path() + "' needs a rectangle in a rectangle and content");
        return;
    }
    const float available = parent->Rect().Height();
    const auto* column = _content->GetNode().GetComponent<ColumnLayout>();
    const float spacing = column ? column->Spacing() : 0.0f;
    constexpr float kSlack = 0.5f;  // rounding of the layout's sizes
    float whole = 0.0f;
    int fitted = 0;
    bool allFit = true;
    for (Node* child : _content->GetNode().Children()) {
        auto* row = child->GetComponent<RectTransform>();
        if (!row || !child->ActiveSelf()) {
            continue;
        }
        // Spacing counts only between rows. With 100 available, rows of 40 and spacing of 10, the
        // sums run 40, 90, 140, so two rows fit and the height is 90.
        const float next = whole + (fitted > 0 ? spacing : 0.0f) + row->Rect().Height();
        if (next > available + kSlack) {
            allFit = false;
            break;
        }
        whole = next;
        ++fitted;
    }
    const float height = allFit || fitted == 0 ? available : whole;
    const glm::vec2 top{0.5f, 1.0f};
    // The setters here are called only on a difference, so a viewport that already fits is not
    // written to on every update.
    if (rect->AnchorMin() != glm::vec2(0.0f, 1.0f) || rect->AnchorMax() != glm::vec2(1.0f, 1.0f)) {
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    }
    if (rect->Pivot() != top) {
        rect->SetPivot(top);
    }
    if (rect->AnchoredPosition() != glm::vec2(0.0f)) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (rect->SizeDelta() != glm::vec2(0.0f, height)) {
        rect->SetSizeDelta({0.0f, height});
    }
}

}  // namespace vh
