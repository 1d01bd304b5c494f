#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "core/enums/currency_enums.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class MetaModelBase;
class TutorialElement;

/// A label that counts to a new whole number in one second, with an optional bar under it.
class AnimatedValueTextUI : public ComponentOf<AnimatedValueTextUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "AnimatedValueTextUI";
    static constexpr float COUNT_SECONDS = 1.0f;

    AnimatedValueTextUI() = default;
    AnimatedValueTextUI(const AnimatedValueTextUI& other)
        : ComponentOf<AnimatedValueTextUI, BaseGUIBehaviour>(other), _text(other._text), _slider(other._slider) {}

    [[nodiscard]] int Value() const { return _value; }
    /// Stores the value and writes it as decimal text.
    void SetValue(int value);
    [[nodiscard]] std::string StrValue() const;
    /// Writes the label only; the value stays.
    void SetStrValue(std::string text);

    virtual void Init();
    /// Counts from the number shown to `endValue`, linear, on the manual clock.
    void Animate(int endValue, std::function<void()> onComplete = {});
    /// As Animate, written "value / ofValue"; the bar is set at once to endValue / ofValue (0 over 0).
    void AnimateOf(int endValue, int ofValue, std::function<void()> onComplete = {});
    void RedrawInstantly(int value);
    /// The rounded forms of both numbers, "1.5k / 2k", and the bar at their ratio.
    void RedrawInstantlyOf(int value, int ofValue);
    void SetSliderValue(int value, int ofValue);
    void SetSliderValue(float fraction);
    void Pause();
    void Continue();
    [[nodiscard]] bool IsCounting() const { return _tween.IsActive(); }
    /// The bar's fill, 0 without a bar.
    [[nodiscard]] float SliderValue() const { return _slider ? _slider->Value() : 0.0f; }
    virtual void Redraw(MetaModelBase& /*meta*/) {}

protected:
    Ref<Label> _text;
    Ref<Slider> _slider;
    VH_FIELDS(AnimatedValueTextUI, _text, _slider);

private:
    void StartTween(int endValue, std::function<void(int)> step, std::function<void()> onComplete);

    int _value = 0;
    Tween _tween;
};

/// One currency counter of the HUD: its amount (with the cap's progress on the bar), the school experience towards
/// the next level, or the free and total builders; with its shop button and its tooltip.
class MetaHUDCurrency : public ComponentOf<MetaHUDCurrency, AnimatedValueTextUI> {
public:
    static constexpr std::string_view kTypeName = "MetaHUDCurrency";

    MetaHUDCurrency() = default;
    MetaHUDCurrency(const MetaHUDCurrency& other)
        : ComponentOf<MetaHUDCurrency, AnimatedValueTextUI>(other),
          _currencyType(other._currencyType),
          _shopButton(other._shopButton) {}

    [[nodiscard]] CurrencyType Type() const { return _currencyType; }
    void SetType(CurrencyType type) { _currencyType = type; }

    void Init() override;
    /// Shown while the currency is unlocked (and its tutorial element, if any, is active); true when hidden.
    bool CheckLockedState(MetaModelBase& meta);
    void Redraw(MetaModelBase& meta) override;
    void Animate(MetaModelBase& meta, std::function<void()> onComplete = {});
    MetaHUDCurrency& SetOnPressedShop(std::function<void()> callback);
    [[nodiscard]] BaseButton* ShopButton() const { return _shopButton.Get(); }

private:
    void WarnTickets() const;

    CurrencyType _currencyType = CurrencyType::None;
    Ref<BaseButton> _shopButton;
    VH_FIELDS_DERIVED(MetaHUDCurrency, AnimatedValueTextUI, _currencyType, _shopButton);

    TutorialElement* _tutorialElement = nullptr;
};

/// A copy of a HUD counter inside another window (the skill points of the unit window): it shows the amount as the
/// window opens and counts with every change of its currency until the window closes it.
class MetaHUDCurrencyMirror final : public ComponentOf<MetaHUDCurrencyMirror, MetaHUDCurrency> {
public:
    static constexpr std::string_view kTypeName = "MetaHUDCurrencyMirror";

    MetaHUDCurrencyMirror() = default;
    MetaHUDCurrencyMirror(const MetaHUDCurrencyMirror& other)
        : ComponentOf<MetaHUDCurrencyMirror, MetaHUDCurrency>(other) {}

    /// Remembers the running school, then the counter's own set-up.
    void Init() override;
    /// Redraws at once, then follows the currency's changes.
    void Open();
    /// Stops following them; the window that opened the mirror closes it as it closes itself.
    void Close();
    [[nodiscard]] bool IsFollowing() const { return _following; }

private:
    void OnCurrencyChanged(CurrencyType type);

    VH_FIELDS_DERIVED(MetaHUDCurrencyMirror, MetaHUDCurrency);

    std::weak_ptr<MetaModelBase> _meta;
    Connection _changed;
    bool _following = false;
};

}  // namespace vh
