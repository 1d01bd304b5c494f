/*
 * Scrolls content by shifting its anchored position, with all limits worked out in the viewport's
 * space. Drag, wheel and inertia go through MoveContent, which clamps the distance and raises
 * onValueChanged; SetNormalizedPosition places the content directly. OnBeginDrag records the start
 * that OnDrag measures from, and LateUpdate turns the content's movement into a velocity that
 * carries on after OnEndDrag. Bounds is measured afresh for each request, so changes in size need
 * no notice.
 */
#include "engine/ui/controls/scroll_view.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(ScrollView);

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units a second below which inertia stops
}

RectTransform* ScrollView::Viewport() const {
    RectTransform* viewport = _viewport.Get();
    // Null when neither is there, so callers check the result.
    return viewport ? viewport : GetNode().GetComponent<RectTransform>();
}

void ScrollView::SetScrollable(bool scrollable) {
    _scrollable = scrollable;
    if (!scrollable) {
        StopMovement();
        // Ends a drag in progress too: if scrolling is turned on again, the content stays put
        // until a new OnBeginDrag.
        _dragging = false;
    }
}

bool ScrollView::Bounds(UiRect& content, UiRect& view) {
    RectTransform* viewport = Viewport();
    RectTransform* inner = _content.Get();
    if (!viewport || !inner) {
        return false;
    }
    view = viewport->Rect();
    const auto corners = inner->WorldCorners();
    const Node& space = viewport->GetNode();
    // The upright box round the four corners, so scaled or rotated content is measured by the
    // space it covers. The first corner seeds both ends.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 local(space.InverseTransformPoint(corners[i]));
        content.min = i == 0 ? local : glm::min(content.min, local);
        content.max = i == 0 ? local : glm::max(content.max, local);
    }
    // Content smaller than the view counts as view-sized round its pivot, so it rests where its pivot puts it.
    const glm::vec2 pivot = inner->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0 to 100, content of 0 to 60 and a pivot of 1, the excess of 40 all goes
        // below, giving -40 to 60. ClampOffset then allows only a move of 40, which puts the
        // content's top at 100.
        const float excess = view.Size()[axis] - content.Size()[axis];
        if (excess > 0.0f) {
            content.min[axis] -= excess * pivot[axis];
            content.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return true;
}

glm::vec2 ScrollView::ClampOffset(glm::vec2 distance) {
    UiRect content;
    UiRect view;
    if (!Bounds(content, view)) {
        return glm::vec2(0.0f);
    }
    glm::vec2 allowed = distance;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            allowed[axis] = 0.0f;
            continue;
        }
        // The farthest the content may go each way and still cover the view.
        const float most = view.min[axis] - content.min[axis];
        const float least = view.max[axis] - content.max[axis];
        // With a view of 0 to 100 and content of -150 to 100, the range is 0 to 150: 200 becomes
        // 150 and -10 becomes 0. The bounds are sorted because std::clamp needs low <= high, and
        // rounding can swap them when the sizes match. A distance of zero can come back non-zero
        // if the content lies outside its range.
        allowed[axis] = std::clamp(distance[axis], std::min(least, most), std::max(least, most));
    }
    return allowed;
}

glm::vec2 ScrollView::MoveContent(glm::vec2 distance) {
    RectTransform* content = _content.Get();
    if (!content) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 taken = ClampOffset(distance);
    // Content at rest raises no event, though LateUpdate asks for a zero move each frame.
    if (taken != glm::vec2(0.0f)) {
        content->SetAnchoredPosition(content->AnchoredPosition() + taken);
        onValueChanged(NormalizedPosition());
    }
    return taken;
}

glm::vec2 ScrollView::NormalizedPosition() {
    UiRect content;
    UiRect view;
    if (!Bounds(content, view)) {
        return glm::vec2(0.0f);
    }
    glm::vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float shown = view.min[axis] - content.min[axis];
        // With 150 hidden, content starting 150 below the view's lower edge gives 1, the top. When
        // nothing is hidden the division is avoided, and the answer is 1 only if the content still
        // has to move up or right to rest.
        position[axis] = hidden <= 0.001f ? (shown > 0.001f ? 1.0f : 0.0f) : std::clamp(shown / hidden, 0.0f, 1.0f);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    UiRect content;
    UiRect view;
    RectTransform* inner = _content.Get();
    if (!Bounds(content, view) || !inner) {
        return;
    }
    glm::vec2 distance(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With 150 hidden, position 0.5 wants the content's lower edge 75 below the view's; from
        // -150 to -75 is a move of 75.
        const float wantMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * std::max(hidden, 0.0f);
        distance[axis] = wantMin - content.min[axis];
    }
    // A set position is not limited to the scrolling axes: code may place the content on either.
    inner->SetAnchoredPosition(inner->AnchoredPosition() + distance);
    // Leftover inertia would carry the content away from the position just set.
    StopMovement();
    onValueChanged(NormalizedPosition());
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    // Both axes are written, so the other one is given its current position back.
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    Canvas* canvas = viewport ? viewport->RootCanvas() : nullptr;
    if (!_scrollable || !content || !canvas) {
        return;
    }
    // From where the finger went down, so the content follows the whole move, threshold included.
    const auto start = canvas->ScreenToLocal(viewport->GetNode(), event.pressPosition);
    if (!start) {
        return;
    }
    // Set before the OnDrag call below, which returns at once unless a drag is on.
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    _dragStartPointer = start->point;
    _dragStartContent = content->AnchoredPosition();
    _lastContent = _dragStartContent;
    OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    Canvas* canvas = viewport ? viewport->RootCanvas() : nullptr;
    if (!_dragging || !_scrollable || !content || !canvas) {
        return;
    }
    const auto at = canvas->ScreenToLocal(viewport->GetNode(), event.position);
    if (!at) {
        return;
    }
    // Measured from the drag's start, not the last event, so clamped moves do not add up to an
    // error: from content 20 and pointer 100, a pointer at 130 wants 50 wherever the content is
    // now.
    const glm::vec2 target = _dragStartContent + (at->point - _dragStartPointer);
    MoveContent(target - content->AnchoredPosition());
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, for LateUpdate to run as inertia.
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!_scrollable) {
        return;
    }
    // Away from the player shows what lies above (or to the left, for a sideways list).
    const float distance = -event.scroll * _wheelStep;
    StopMovement();
    // With a step of 40, a scroll of 1 moves the content down 40, or right 40 when the vertical
    // axis is off.
    MoveContent(_vertical ? glm::vec2(0.0f, distance) : glm::vec2(-distance, 0.0f));
}

void ScrollView::LateUpdate(const FrameTime& time) {
    RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    const float dt = time.unscaledDt;
    if (_dragging) {
        // The speed the finger gave the content, smoothed so one uneven frame does not fling it.
        if (dt > 0.0f) {
            const glm::vec2 speed = (content->AnchoredPosition() - _lastContent) / dt;
            // A frame of 0.02 s takes a fifth of the new speed; the cap keeps a frame over 0.1 s
            // from overshooting it.
            _velocity = glm::mix(_velocity, speed, std::min(dt * 10.0f, 1.0f));
        }
    } else if (_inertia && _scrollable && _velocity != glm::vec2(0.0f) && dt > 0.0f) {
        const glm::vec2 wanted = _velocity * dt;
        const glm::vec2 taken = MoveContent(wanted);
        for (int axis = 0; axis < 2; ++axis) {
            // A shorter move than asked means the clamp cut it, so only that axis stops.
            if (std::abs(taken[axis] - wanted[axis]) > 1e-4f) {
                _velocity[axis] = 0.0f;  // reached an edge
            }
        }
        // The power makes the slowing independent of frame rate: at a rate of 0.135, half a second
        // leaves about 0.37 of the speed. It never reaches zero by itself, hence the stop speed.
        _velocity *= std::pow(_decelerationRate, dt);
        if (glm::length(_velocity) < kStopSpeed) {
            _velocity = glm::vec2(0.0f);
        }
    } else if (!_dragging) {
        MoveContent(glm::vec2(0.0f));  // content that shrank or grew is brought back inside
        if (!_inertia) {
            _velocity = glm::vec2(0.0f);
        }
    }
    // Taken after any move above, so the next frame measures only what happens from here on.
    _lastContent = content->AnchoredPosition();
}

}  // namespace vh
