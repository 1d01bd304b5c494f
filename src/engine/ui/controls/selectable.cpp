/*
 * Gates presses, clicks and flips on whether the control can be used, which takes its own flag,
 * its enabled and active state, and the alpha groups from its node upwards. A pointer flip ends in
 * SetOn, which switches off the other toggles of the same group, updates the checkmark and only
 * then raises the event.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"

namespace vh {

VH_REGISTER_COMPONENT(Button);
VH_REGISTER_COMPONENT(Toggle);
VH_REGISTER_COMPONENT(ToggleGroup);

bool Selectable::IsInteractable() const {
    return _interactable && ActiveAndEnabled() && AlphaGroup::InteractableAt(GetNode());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = IsInteractable();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::Click() {
    if (IsInteractable()) {
        onClick();
    }
}

void Toggle::Start() {
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    ToggleGroup* group = _group.Get();
    if (_isOn && group && !group->AllowSwitchOff()) {
        return;  // The group keeps one on; a tap on the one that is on changes nothing.
    }
    SetOn(!_isOn);
}

void Toggle::SetOn(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    // Stored before the others are switched off, so their handlers already see this toggle on. The
    // nested calls pass false and so never enter the group loop themselves.
    _isOn = on;
    if (on && _group) {
        for (Toggle* other : GetWorld().FindObjectsOfType<Toggle>(true)) {
            if (other != this && other->_group == _group && other->_isOn) {
                other->SetOn(false, notify);
            }
        }
    }
    ShowState();
    if (notify) {
        onValueChanged(on);
    }
}

void Toggle::ShowState() {
    if (Node* checkmark = _checkmark.Get()) {
        checkmark->SetActive(_isOn);
    }
}

}  // namespace vh
