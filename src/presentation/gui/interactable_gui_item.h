#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// An element that turns the engine's pointer events into a hover marker, a release event and a short-press
/// click (`OnShortPress`, shorter than the school settings' click time).
class InteractableGUIItem : public BaseGUIBehaviour,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public PointerDownHandler,
                            public PointerUpHandler {
public:
    /// Raised at every release over the item, however long the press.
    UiEvent<> PointerDown;

    InteractableGUIItem() = default;
    InteractableGUIItem(const InteractableGUIItem& other) : BaseGUIBehaviour(other) {}

    /// Some item is under the pointer; gesture input leaves such touches to the screens.
    [[nodiscard]] static bool IsOver() { return _currentOverlapped.Get() != nullptr; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { LeavePointer(); }
    void OnDestroy() override { LeavePointer(); }

    /// The item's short press; nothing here.
    virtual void OnShortPress() {}

    /// The clock that presses are timed on (scaled game time); the world's by default.
    static void SetClockForTesting(float (*now)()) { _now = now; }

protected:
    void BecomeOverlapped() { _currentOverlapped = Ref<InteractableGUIItem>(this); }
    void LeavePointer();
    [[nodiscard]] float Now() const;

private:
    static inline Ref<InteractableGUIItem> _currentOverlapped;
    static inline float (*_now)() = nullptr;
    float _downTime = 0.0f;
};

}  // namespace vh
