/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle in the node's own space,
 * with the pivot at the origin, and places the node to match. Setters only store values and mark
 * the rectangle dirty; the work waits until a reader such as Rect or WorldCorners goes through
 * Resolve. Resolve brings the parent's rectangle up to date first, then reuses its own cached one
 * if neither its inputs nor the parent's version moved.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace vh {

VH_REGISTER_COMPONENT(RectTransform);

namespace {
constexpr int Index(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}
}  // namespace

// A value set to what it already is leaves the rectangle resolved: layout sets every child's place each frame,
// and a list whose rows stay put re-resolves none of them.
void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor != _anchorMin) {
        _anchorMin = anchor;
        MarkDirty();
    }
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor != _anchorMax) {
        _anchorMax = anchor;
        MarkDirty();
    }
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        MarkDirty();
    }
}
void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot != _pivot) {
        _pivot = pivot;
        MarkDirty();
    }
}
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    if (position != _anchoredPosition) {
        _anchoredPosition = position;
        MarkDirty();
    }
}
void RectTransform::SetSizeDelta(glm::vec2 size) {
    if (size != _sizeDelta) {
        _sizeDelta = size;
        MarkDirty();
    }
}

// Moves the lower left corner and leaves the upper right one in place. With pivot 0.5 and a change
// of 10, the size drops by 10 and the pivot moves by 5, so the low edge shifts by 5 + 5 and the
// high edge by 5 - 5.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += change * (glm::vec2(1.0f) - _pivot);
    MarkDirty();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    MarkDirty();
}

// The size delta is what remains after the anchors' share of the parent: for size 150 in a parent
// of 200 with anchors 0.25 and 0.75 it is 150 - 100 = 50. Without a parent rectangle it is the
// size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Rect().Size()[i] : 0.0f;
    const float delta = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    if (delta != _sizeDelta[i]) {
        _sizeDelta[i] = delta;
        MarkDirty();
    }
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::SetPivotKeepingPlace(glm::vec2 pivot) {
    const glm::vec2 size = Rect().Size();
    const Node& node = GetNode();
    // The pivot's move in the parent's space: through the node's own scale and rotation.
    const glm::vec3 local(size * (pivot - _pivot), 0.0f);
    // Scale is applied before rotation, and the offset is taken from the old pivot, so _pivot may
    // only be assigned afterwards.
    const glm::vec3 moved = node.LocalRotation() * (local * node.LocalScale());
    _pivot = pivot;
    _anchoredPosition += glm::vec2(moved);
    MarkDirty();
}

void RectTransform::StretchOver(RectTransform& target) {
    GetNode().SetParent(&target.GetNode(), false);
    GetNode().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GetNode().SetLocalScale(glm::vec3(1.0f));
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
    MarkDirty();
}

void RectTransform::SetParentKeepingPlace(Node* parent) {
    Node& node = GetNode();
    // Read before the move, while the rectangle still resolves against the old parent.
    const UiRect rect = Rect();
    node.SetParent(parent, true);
    // Also serves the early return below, which stores its fields without marking again.
    MarkDirty();
    RectTransform* parentRect = ParentRect();
    if (!parentRect) {
        _anchoredPosition = glm::vec2(node.LocalPosition());
        _sizeDelta = rect.Size();
        return;
    }
    // The node kept its world placement; express its pivot and size against the new parent's anchors.
    const UiRect parentArea = parentRect->Rect();
    // Inverts the sums in Resolve: a width of 80 under a parent of 200 with anchors 0 and 1 gives
    // a size delta of -120, which resolves to 80 again.
    _anchoredPosition = glm::vec2(node.LocalPosition()) - AnchorReference(parentArea);
    const glm::vec2 anchorSpan = (_anchorMax - _anchorMin) * parentArea.Size();
    _sizeDelta = rect.Size() - anchorSpan;
    MarkDirty();
}

// The point, in the parent's space, that the anchored position counts from. For a parent from 0 to
// 200, anchors 0.25 and 0.75 and pivot 0.5, it lies at 100.
glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    const glm::vec2 low = parent.min + _anchorMin * parent.Size();
    const glm::vec2 high = parent.min + _anchorMax * parent.Size();
    return low + (high - low) * _pivot;
}

RectTransform* RectTransform::ParentRect() const {
    return ParentRectUnder(GetNode().GetComponent<Canvas>());
}

// Only the direct parent counts: a node without a RectTransform in between cuts the chain. Resolve
// passes in the canvas it already looked up.
RectTransform* RectTransform::ParentRectUnder(const Canvas* own) const {
    if (own && own->IsRoot()) {
        return nullptr;
    }
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Walks all the way up, so the topmost of nested canvases wins.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Node* node = &GetNode(); node; node = node->Parent()) {
        if (auto* canvas = node->GetComponent<Canvas>()) {
            found = canvas;
        }
    }
    return found;
}

void RectTransform::Resolve() {
    bool placed = false;  // whether the rectangle decides its node's position
    auto* canvas = GetNode().GetComponent<Canvas>();
    if (canvas && canvas->IsRoot()) {
        canvas->DriveRootRect(*this);
        placed = canvas->IsScreenSpace();
    }
    RectTransform* parent = ParentRectUnder(canvas);
    placed = placed || parent != nullptr;
    UiRect parentArea;
    uint64_t parentVersion = 0;
    if (parent) {
        parent->Resolve();
        parentArea = parent->_cache.rect;
        parentVersion = parent->_cache.version;
    }
    // Version 0 means never resolved. The parent pointer is compared as well, since two parents
    // can have equal version numbers.
    if (_cache.version != 0 && _cache.ownVersion == _version && _cache.parent == parent &&
        _cache.parentVersion == parentVersion) {
        return;
    }
    const glm::vec2 size = (_anchorMax - _anchorMin) * parentArea.Size() + _sizeDelta;
    const glm::vec2 place = AnchorReference(parentArea) + _anchoredPosition;
    const UiRect rect{-_pivot * size, (glm::vec2(1.0f) - _pivot) * size};

    Node& node = GetNode();
    const glm::vec3 position = node.LocalPosition();
    // A world canvas's root rectangle stands where its node was put; everything else hangs from its parent.
    if (placed && (position.x != place.x || position.y != place.y)) {
        node.SetLocalPosition(glm::vec3(place, position.z));
    }
    // The version rises only when the rectangle itself changes, so a node that merely moved does
    // not make its children recompute.
    const bool changed = rect != _cache.rect || _cache.version == 0;
    _cache.ownVersion = _version;
    _cache.parent = parent;
    _cache.parentVersion = parentVersion;
    _cache.rect = rect;
    if (changed) {
        ++_cache.version;
    }
}

UiRect RectTransform::Rect() {
    Resolve();
    return _cache.rect;
}

// Order is lower left, upper left, upper right, lower right. Rect comes first because resolving
// may move the node whose transform is used here.
std::array<glm::vec3, 4> RectTransform::WorldCorners() {
    const UiRect rect = Rect();
    const Node& node = GetNode();
    return {node.TransformPoint({rect.min.x, rect.min.y, 0.0f}), node.TransformPoint({rect.min.x, rect.max.y, 0.0f}),
            node.TransformPoint({rect.max.x, rect.max.y, 0.0f}), node.TransformPoint({rect.max.x, rect.min.y, 0.0f})};
}

// The upright box around the four corners, larger than the element when it is rotated. The first
// corner seeds the bounds, so the default rectangle never widens them.
UiRect RectTransform::ScreenRect() {
    Canvas* canvas = RootCanvas();
    const auto corners = WorldCorners();
    UiRect bounds;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 screen = canvas ? canvas->WorldToScreen(corners[i]) : glm::vec2(corners[i]);
        bounds.min = i == 0 ? screen : glm::min(bounds.min, screen);
        bounds.max = i == 0 ? screen : glm::max(bounds.max, screen);
    }
    return bounds;
}

// Tests in the node's own space, so a rotated element is matched by its real shape, not its
// ScreenRect. Without a canvas nothing is hit.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) {
    Canvas* canvas = RootCanvas();
    if (!canvas) {
        return false;
    }
    const auto local = canvas->ScreenToLocal(GetNode(), screen);
    return local && Rect().Contains(local->point);
}

}  // namespace vh
