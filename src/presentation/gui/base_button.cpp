#include "presentation/gui/base_button.h"

#include "balance/localization/localization.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/selectable.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/sound/sound_type.h"

namespace vh {

BaseButton::BaseButton(const BaseButton& other)
    : InteractableGUIItem(other),
      HotKey(other.HotKey),
      _localizationToken(other._localizationToken),
      _ignoreTransparentPixel(other._ignoreTransparentPixel) {}

void BaseButton::OnEnable() {
    BindEngineButton();
}

void BaseButton::BindEngineButton() {
    if (_button) {
        return;
    }
    _button = Ref<Button>(GetNode().GetComponent<Button>());
    if (Button* button = _button.Get()) {
        // Every click of the engine button comes through this one gate.
        button->onClick.DisconnectAll();
        Ref<BaseButton> self(this);
        _clickConnection = button->onClick.Connect(*this, [self] {
            if (BaseButton* target = self.Get()) {
                target->OnClick();
            }
        });
    }
}

bool BaseButton::Interactable() const {
    const Button* button = _button.Get();
    return button && button->IsInteractable();
}

BaseButton& BaseButton::SetInteractable(bool interactable) {
    if (Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
    return *this;
}

void BaseButton::OnClick() {
    BindEngineButton();
    if (!Interactable()) {
        return;
    }
    // TODO(Labels): with _ignoreTransparentPixel, a click on a transparent pixel of the sprite's atlas region is
    // ignored.
    if (BaseButton* allowed = _allowedTutorialButton.Get()) {
        if (allowed != this) {
            return;
        }
        _allowedTutorialButton = Ref<BaseButton>();  // lets exactly one click through
    }
    if (Listener) {
        Listener();
    }
    ButtonPressed(*this);
    std::shared_ptr<AudioClip> clip;
    if (GameResources::IsLoaded()) {
        clip = GameResources::GetAudioClip(SoundType::Button);
    }
    AppEventsProvider::TriggerEvent(SoundEvents::PressedButton, {EventArg::Record(std::move(clip))});
}

void BaseButton::OnPointerEnter(const PointerEvent& event) {
    if (Interactable() && OnEnter) {
        OnEnter();
    }
    InteractableGUIItem::OnPointerEnter(event);
}

void BaseButton::OnPointerExit(const PointerEvent& event) {
    if (Interactable() && OnExit) {
        OnExit();
    }
    InteractableGUIItem::OnPointerExit(event);
}

void BaseButton::OnPointerDown(const PointerEvent& /*event*/) {
    // A button clicks through its engine button only, so it keeps no press time of its own.
    if (Interactable() && OnDown) {
        OnDown();
    }
}

void BaseButton::UpdateMe(float /*deltaTime*/) {
    if (!HotKey.empty() && KeyWentDown && KeyWentDown(HotKey) && Interactable() && Listener) {
        Listener();
    }
}

BaseButton& BaseButton::SetText(const std::string& key) {
    _shownText = Localization::Localized(key);
    return *this;
}

BaseButton& BaseButton::UpdateLocalization() {
    if (!_localizationToken.empty()) {
        _shownText = Localization::Localized(_localizationToken);
    }
    return *this;
}

}  // namespace vh
