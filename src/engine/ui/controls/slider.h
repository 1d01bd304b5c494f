#pragma once

#include <glm/vec2.hpp>

#include "base/reflection.h"
#include "engine/ui/controls/selectable.h"

namespace vh {

class RectTransform;

/// Which way a slider's value grows.
enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
VH_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value between a minimum and a maximum, set by pressing or dragging along the slider; it stretches its fill
/// and moves its handle to show the value.
class Slider final : public ComponentOf<Slider, Selectable>, public DragHandler {
public:
    UiEvent<float> onValueChanged;

    [[nodiscard]] float Value() const { return _value; }
    /// Clamped to the range (and rounded when whole numbers); raises onValueChanged when it changes and `notify`.
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    void SetDirection(SliderDirection direction) { _direction = direction; }
    void SetFillRect(RectTransform* fill) { _fillRect = fill; }
    void SetHandleRect(RectTransform* handle) { _handleRect = handle; }
    /// The value as 0..1 of the range.
    [[nodiscard]] float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool AcceptsDrag() const override { return IsInteractable(); }
    void OnBeginDrag(const PointerEvent& event) override { SetFromPointer(event); }
    void OnDrag(const PointerEvent& event) override { SetFromPointer(event); }
    void OnEndDrag(const PointerEvent&) override {}
    void Start() override { ShowValue(); }

private:
    void SetFromPointer(const PointerEvent& event);
    void ShowValue();
    [[nodiscard]] int AxisIndex() const;
    [[nodiscard]] bool Reversed() const;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    VH_FIELDS_DERIVED(Slider, Selectable, _min, _max, _value, _wholeNumbers, _direction, _fillRect, _handleRect);
};

}  // namespace vh
