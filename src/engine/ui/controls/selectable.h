#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace vh {

/// The base of controls: whether it can be used now, and whether a pointer is over it or holding it down.
/// A control is interactable when its own flag is set and no alpha group above it says otherwise.
class Selectable : public ComponentKind<Selectable>,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable, enabled, active, and allowed by the alpha groups above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool Hovered() const { return _hovered; }
    [[nodiscard]] bool Pressed() const { return _pressed; }

    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnDisable() override { _hovered = _pressed = false; }

protected:
    bool _interactable = true;
    VH_FIELDS(Selectable, _interactable);

private:
    bool _hovered = false;
    bool _pressed = false;
};

/// Clicks once per press and release on it, when interactable.
class Button final : public ComponentOf<Button, Selectable>, public PointerClickHandler {
public:
    /// Raised on each click.
    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    /// Clicks as a tap would, through the same gate (the developer tools and the driver use it).
    void Click();

private:
    VH_FIELDS_DERIVED(Button, Selectable);
};

class ToggleGroup;

/// An on/off control; a click flips it. In a group, turning one on turns the others off.
class Toggle final : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Sets the state; raises onValueChanged when it changes and `notify` is set.
    void SetOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group) { _group = group; }
    void SetCheckmark(Node* checkmark) { _checkmark = checkmark; }

    void OnPointerClick(const PointerEvent& event) override;
    void Start() override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Node> _checkmark;  // shown while on
    Ref<ToggleGroup> _group;
    VH_FIELDS_DERIVED(Toggle, Selectable, _isOn, _checkmark, _group);
};

/// At most one of its toggles is on; unless switching off is allowed, exactly one stays on once one is.
class ToggleGroup final : public ComponentOf<ToggleGroup> {
public:
    [[nodiscard]] bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

private:
    bool _allowSwitchOff = false;
    VH_FIELDS(ToggleGroup, _allowSwitchOff);
};

}  // namespace vh
