/*
 * The hover marker is one static reference shared by all items, so the item entered last holds it.
 * A press is timed between OnPointerDown and OnPointerUp on the clock that Now picks.
 */
#include "presentation/gui/interactable_gui_item.h"

#include "engine/scene/world.h"
#include "presentation/settings/game_settings.h"

namespace vh {

void InteractableGUIItem::OnPointerEnter(const PointerEvent& /*event*/) {
    BecomeOverlapped();
}

void InteractableGUIItem::OnPointerExit(const PointerEvent& /*event*/) {
    LeavePointer();
}

void InteractableGUIItem::LeavePointer() {
    // Only the marker's holder clears it: a late exit from item A leaves item B marked.
    if (_currentOverlapped.Get() == this) {
        _currentOverlapped = Ref<InteractableGUIItem>();
    }
}

float InteractableGUIItem::Now() const {
    return _now ? _now() : static_cast<float>(GetWorld().Time().time);
}

void InteractableGUIItem::OnPointerDown(const PointerEvent& /*event*/) {
    _downTime = Now();
}

void InteractableGUIItem::OnPointerUp(const PointerEvent& /*event*/) {
    PointerDown();
    if (Now() - _downTime < GameSettings::Meta().clickTime) {
        OnShortPress();
    }
}

}  // namespace vh
