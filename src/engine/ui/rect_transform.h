#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class Canvas;

/// The rectangle of a UI element, placed against its parent's rectangle by anchors, a pivot, an anchored position
/// and a size delta (or, equivalently, two offsets).
///
/// The rectangle is resolved lazily: every setter only marks it stale, and every query first resolves the chain of
/// parents up to the canvas, so a query made inside a hook right after a change is exact. Resolving writes the
/// pivot's place into the node's local position (x and y; z is left alone), so children and drawing follow.
class RectTransform final : public ComponentOf<RectTransform> {
public:
    enum class Axis : uint8_t { Horizontal, Vertical };

    [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    [[nodiscard]] glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }
    /// The lower-left corner relative to the lower-left anchor.
    [[nodiscard]] glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// The upper-right corner relative to the upper-right anchor.
    [[nodiscard]] glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Sets the pivot as a value: the rectangle moves round the anchored position.
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);

    /// Sets the width or height, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Sets both, width first.
    void SetSize(glm::vec2 size);
    /// Moves the pivot while the rectangle stays where it is on screen.
    void SetPivotKeepingPlace(glm::vec2 pivot);
    /// Moves under another rectangle and covers it exactly: anchors (0,0)-(1,1), offsets zero.
    void StretchOver(RectTransform& target);
    /// Moves under another parent, keeping the world placement and the anchors; offsets follow.
    void SetParentKeepingPlace(Node* parent);

    /// The rectangle in the node's own space, relative to the pivot.
    [[nodiscard]] UiRect Rect();
    [[nodiscard]] glm::vec2 Size() { return Rect().Size(); }
    /// The four corners in world space: lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners();
    /// The bounds of the rectangle in screen pixels (origin bottom left), through the canvas it lies on.
    [[nodiscard]] UiRect ScreenRect();
    /// Whether a screen point lies inside the rectangle, as its canvas sees it (world canvases through their camera).
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen);

    /// The canvas at the root of this element's UI tree, or nullptr.
    [[nodiscard]] Canvas* RootCanvas() const;
    /// The parent's rectangle, or nullptr for a rectangle at the top of a UI tree.
    [[nodiscard]] RectTransform* ParentRect() const;

    /// Bumped each time the resolved rectangle changes; layout and masks compare against it.
    [[nodiscard]] uint64_t ResolvedVersion() {
        Resolve();
        return _cache.version;
    }
    /// Marks the rectangle stale (a canvas whose screen changed calls this on its own rectangle).
    void MarkDirty() { ++_version; }

private:
    void Resolve();
    /// ParentRect for a node whose own canvas (or nullptr) is already known.
    [[nodiscard]] RectTransform* ParentRectUnder(const Canvas* own) const;
    [[nodiscard]] glm::vec2 AnchorReference(const UiRect& parent) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    VH_FIELDS(RectTransform, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);

    // What the resolved rectangle was computed from. A copy starts stale, since its parent is another rectangle.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }
        uint64_t ownVersion = 0;
        const RectTransform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;
        UiRect rect;
    };
    uint64_t _version = 1;  // of the authored values
    Cache _cache;
};

}  // namespace vh
