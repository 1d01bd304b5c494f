/*
 * Turns clicks of the engine button and pointer events into the game's button callbacks. Once
 * bound, each engine click runs through OnClick, which checks interactability, the transparent
 * pixel and the tutorial's allowed button before it calls Listener, raises ButtonPressed and
 * triggers the sound event. The pixel check reads the position stored by OnPointerUp, so that
 * event has to come before the click. Captions go to the auto-sizing text if there is one,
 * otherwise to the label.
 */
#include "presentation/gui/base_button.h"

#include "balance/localization/localization.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "base/logging/debug.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/sound/sound_type.h"
#include "presentation/text/text_auto_size.h"

namespace vh {

// The engine button and the click connection are left out, so a copy binds to the button on its
// own node.
BaseButton::BaseButton(const BaseButton& other)
    : InteractableGUIItem(other),
      HotKey(other.HotKey),
      _localizationToken(other._localizationToken),
      _ignoreTransparentPixel(other._ignoreTransparentPixel),
      _text(other._text),
      _textAutoSize(other._textAutoSize) {}

void BaseButton::OnEnable() {
    BindEngineButton();
}

void BaseButton::BindEngineButton() {
    // Both OnEnable and OnClick come here; returning early spares handlers that others connected
    // after the first binding, which DisconnectAll would drop.
    if (_button) {
        return;
    }
    _button = Ref<Button>(GetNode().GetComponent<Button>());
    if (Button* button = _button.Get()) {
        // Every click of the engine button comes through this one gate.
        button->onClick.DisconnectAll();
        // The handler checks a reference instead of holding a bare pointer, so a click that comes
        // after this object is gone does nothing.
        Ref<BaseButton> self(this);
        _clickConnection = button->onClick.Connect(*this, [self] {
            if (BaseButton* target = self.Get()) {
                target->OnClick();
            }
        });
    }
}

bool BaseButton::Interactable() const {
    // Without an engine button the answer is false, which also silences the enter, exit and down
    // callbacks.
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
    // A click may be passed in before OnEnable has run; unbound, the button would count as not
    // interactable.
    BindEngineButton();
    if (!Interactable()) {
        return;
    }
    if (_ignoreTransparentPixel && IsTransparentPixel()) {
        return;
    }
    // While an allowed button is set, clicks on others end here. It is cleared before Listener
    // runs, so a Listener that sets the next allowed button keeps its choice.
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
    // Until the resources are loaded, the event goes out with a null clip.
    std::shared_ptr<AudioClip> clip;
    if (GameResources::IsLoaded()) {
        clip = GameResources::GetAudioClip(SoundType::Button);
    }
    AppEventsProvider::TriggerEvent(SoundEvents::PressedButton, {EventArg::Record(std::move(clip))});
}

bool BaseButton::IsTransparentPixel() {
    // The lookup is done once and its result kept, even when there is no image.
    if (!_spriteTested) {
        _spriteTested = true;
        if (const UiImage* image = GetNode().GetComponent<UiImage>()) {
            _testedSprite = image->GetSprite();
        }
    }
    const Sprite* sprite = _testedSprite.get();
    const TextureHandle* page = sprite ? &sprite->Texture() : nullptr;
    // A sprite whose pixels cannot be read counts as opaque, so the click goes through.
    if (!page || !*page || sprite->placeholder || (*page)->Pixels().empty()) {
        Debug::LogError("Image: " + GetNode().Name() + " is not readable");
        return false;
    }
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) {
        return false;
    }
    const auto local = canvas->ScreenToLocal(GetNode(), _pointerPosition);
    const UiRect bounds = rect->Rect();
    // Empty bounds also count as opaque, and must not reach the division by their size below.
    if (!local || bounds.Empty()) {
        return false;
    }
    // Measured from the rectangle's corner and read in the sprite's own part of its page: from the pivot, or
    // across the whole page, a point would land on another picture's pixels.
    const glm::vec2 at = (local->point - bounds.min) / bounds.Size();
    // With bounds from (-50, -20) and a size of 100 by 40, the point (25, 0) reads the sprite at
    // (0.75, 0.5). Only an alpha of zero rejects the click.
    return sprite->AlphaAt(at) <= 0.0f;
}

void BaseButton::OnPointerUp(const PointerEvent& event) {
    // Stored before the base handler runs, so that a click raised from there already sees this
    // position.
    _pointerPosition = event.position;
    InteractableGUIItem::OnPointerUp(event);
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
    // A hot key runs Listener directly, without ButtonPressed or the sound event.
    if (!HotKey.empty() && KeyWentDown && KeyWentDown(HotKey) && Interactable() && Listener) {
        Listener();
    }
}

BaseButton& BaseButton::SetText(const std::string& key) {
    // The localization token stays as it is, so a later UpdateLocalization with a token set
    // replaces this caption.
    SetCaption(Localization::Localized(key));
    return *this;
}

BaseButton& BaseButton::UpdateLocalization() {
    if (!_localizationToken.empty()) {
        SetCaption(Localization::Localized(_localizationToken));
    }
    return *this;
}

std::string BaseButton::Text() const {
    if (const TextAutoSize* autoSize = _textAutoSize.Get()) {
        return autoSize->Text();
    }
    if (const Label* label = _text.Get()) {
        return label->Text();
    }
    return _shownText;
}

void BaseButton::SetCaption(const std::string& text) {
    // Kept even when no text component is there to show it, so Text can still answer.
    _shownText = text;
    if (TextAutoSize* autoSize = _textAutoSize.Get()) {
        autoSize->SetText(text);
    } else if (Label* label = _text.Get()) {
        label->SetText(text);
    }
}

float BaseButton::Alpha() const {
    const auto* image = GetNode().GetComponent<UiImage>();
    return image ? image->Alpha() : 1.0f;
}

void BaseButton::SetAlpha(float alpha) {
    if (auto* image = GetNode().GetComponent<UiImage>()) {
        image->SetAlpha(alpha);
    }
    if (Label* label = _text.Get()) {
        label->SetAlpha(alpha);
    }
}

}  // namespace vh
