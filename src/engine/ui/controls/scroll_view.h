#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class RectTransform;

/// Moves a content rectangle inside a viewport by drag and wheel, with inertia after a drag, kept inside the
/// viewport at every step (no elastic overshoot). The content must be a child of the viewport. Pair it with a
/// RectMask on the viewport to clip the content, and a Graphic on its node to catch drags on empty space.
class ScrollView final : public ComponentOf<ScrollView>, public DragHandler, public ScrollHandler {
public:
    /// Raised with the normalised position whenever the content moves.
    UiEvent<glm::vec2> onValueChanged;

    void SetContent(RectTransform* content) { _content = content; }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    /// Scrolling on or off; off, drags and the wheel leave the content where it is.
    [[nodiscard]] bool Scrollable() const { return _scrollable; }
    void SetScrollable(bool scrollable);
    void SetInertia(bool inertia) { _inertia = inertia; }
    [[nodiscard]] glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    /// 0..1 on each axis: 0 = left or bottom, 1 = right or top.
    [[nodiscard]] glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    [[nodiscard]] float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    void SetHorizontalNormalizedPosition(float position);

    [[nodiscard]] bool AcceptsDrag() const override { return _scrollable; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void LateUpdate(const FrameTime& time) override;

private:
    [[nodiscard]] RectTransform* Viewport() const;
    /// The content's and the viewport's rectangles in the viewport's space.
    [[nodiscard]] bool Bounds(UiRect& content, UiRect& view);
    /// Moves the content by a distance in the viewport's space, kept inside; returns the distance taken.
    glm::vec2 MoveContent(glm::vec2 distance);
    [[nodiscard]] glm::vec2 ClampOffset(glm::vec2 distance);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;  // the scroll view's own rectangle when unset
    bool _horizontal = false;
    bool _vertical = true;
    bool _scrollable = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;  // the share of speed left after one second
    float _wheelStep = 40.0f;          // canvas units per wheel step
    VH_FIELDS(ScrollView, _content, _viewport, _horizontal, _vertical, _scrollable, _inertia, _decelerationRate,
              _wheelStep);

    bool _dragging = false;
    glm::vec2 _dragStartContent{0.0f};
    glm::vec2 _dragStartPointer{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _lastContent{0.0f};
};

}  // namespace vh
