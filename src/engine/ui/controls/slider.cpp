/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * positions become a fraction along the track and then a value; both pointer input and range
 * changes end in SetValue, which updates the visuals before it raises the event.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(Slider);

int Slider::AxisIndex() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Passing the current value again clamps it into the new range and redraws it: 5 shows at 0.5
    // in 0..10 but at 0.25 in 0..20.
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _max == _min ? 0.0f : (_value - _min) / (_max - _min);
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs its low bound not above its high one, so the two are ordered first and a
    // range given backwards still works.
    float clamped = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_wholeNumbers) {
        clamped = std::nearbyint(clamped);
    }
    if (clamped == _value) {
        ShowValue();
        return;
    }
    _value = clamped;
    ShowValue();
    if (notify) {
        onValueChanged(_value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    // The track is the fill's (or the handle's) parent rectangle when there is one, else the slider's own.
    RectTransform* track = GetNode().GetComponent<RectTransform>();
    for (RectTransform* part : {_fillRect.Get(), _handleRect.Get()}) {
        if (part && part->ParentRect()) {
            track = part->ParentRect();
            break;
        }
    }
    Canvas* canvas = track ? track->RootCanvas() : nullptr;
    if (!canvas) {
        return;
    }
    const auto local = canvas->ScreenToLocal(track->GetNode(), event.position);
    if (!local) {
        return;
    }
    const UiRect area = track->Rect();
    const int axis = AxisIndex();
    const float span = area.Size()[axis];
    if (span <= 0.0f) {
        return;
    }
    float t = std::clamp((local->point[axis] - area.min[axis]) / span, 0.0f, 1.0f);
    // The fraction was measured from the low end of the axis. In a range of 0..10 running right to
    // left, a press a quarter of the way from the left gives 0.75, so 7.5.
    if (Reversed()) {
        t = 1.0f - t;
    }
    SetValue(_min + (_max - _min) * t);
}

void Slider::ShowValue() {
    const int axis = AxisIndex();
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 low = fill->AnchorMin();
        glm::vec2 high = fill->AnchorMax();
        // A reversed fill grows from the high end: at 0.25 it spans 0.75 to 1. The other axis
        // keeps its anchors.
        low[axis] = Reversed() ? 1.0f - t : 0.0f;
        high[axis] = Reversed() ? 1.0f : t;
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 low = handle->AnchorMin();
        glm::vec2 high = handle->AnchorMax();
        low[axis] = high[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(low, high);
    }
}

}  // namespace vh
