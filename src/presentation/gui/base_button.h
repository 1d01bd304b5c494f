#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "presentation/gui/interactable_gui_item.h"
#include "presentation/text/text_auto_size.h"

namespace vh {

class Button;
class UiImage;

/// The base of every button of the game. It takes over the engine button on its object, so that a click runs
/// through one gate: interactable, the tutorial's one allowed button, the listener, `ButtonPressed`, the sound.
class BaseButton : public InteractableGUIItem {
public:
    using Action = std::function<void()>;

    /// Raised after a button's listener ran.
    static inline Signal<BaseButton&> ButtonPressed;

    BaseButton() = default;
    BaseButton(const BaseButton& other);
    BaseButton& operator=(const BaseButton&) = delete;

    /// While set, only this button reacts to clicks; its first click clears it.
    static void SetAllowedTutorialButton(BaseButton* button) { _allowedTutorialButton = Ref<BaseButton>(button); }
    [[nodiscard]] static BaseButton* AllowedTutorialButton() { return _allowedTutorialButton.Get(); }

    Action Listener;
    Action OnEnter;
    Action OnExit;
    Action OnDown;

    /// A key that runs the listener directly (no sound, no gate, no `ButtonPressed`) while its window is top.
    std::string HotKey;
    /// How a key's press this frame is asked; set by the application.
    static inline std::function<bool(std::string_view key)> KeyWentDown;

    void OnEnable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void UpdateMe(float deltaTime) override;

    /// Called by the owning screen's Init.
    virtual void Init() {}
    /// The button's click: the one gate every click passes.
    virtual void OnClick();
    void SimulateClick() { OnClick(); }

    BaseButton& SetListener(Action listener) {
        Listener = std::move(listener);
        return *this;
    }
    BaseButton& SetInteractable(bool interactable);
    [[nodiscard]] bool Interactable() const;
    [[nodiscard]] Button* EngineButton() const { return _button.Get(); }
    /// Whether the pointer's last position over the button falls on a clear pixel of its image. The picture read by
    /// the first test answers every later one, as a sprite change does not re-read it.
    [[nodiscard]] bool IsTransparentPixel();

    /// The localized caption of the key, or the key itself when it is no key.
    BaseButton& SetText(const std::string& key);
    /// The caption: of the self-sizing caption when there is one, else of the label, else the last text set.
    [[nodiscard]] std::string Text() const;
    /// Writes the caption through the self-sizing caption (which refits its plate) or into the label.
    void SetCaption(const std::string& text);
    /// The image's alpha; setting it fades the caption too, keeping both colours.
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    BaseButton& UpdateLocalization();

protected:
    std::string _localizationToken;
    bool _ignoreTransparentPixel = false;
    Ref<Label> _text;
    Ref<TextAutoSize> _textAutoSize;
    VH_FIELDS(BaseButton, _localizationToken, _ignoreTransparentPixel, HotKey, _text, _textAutoSize);

private:
    void BindEngineButton();

    static inline Ref<BaseButton> _allowedTutorialButton;
    Ref<Button> _button;
    Connection _clickConnection;
    glm::vec2 _pointerPosition{0.0f};  // screen pixels, of the last release over the button
    SpriteHandle _testedSprite;        // the picture the transparent-pixel test reads
    bool _spriteTested = false;
    std::string _shownText;
};

}  // namespace vh
