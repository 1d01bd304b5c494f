/*
 * Draws whole numbers on labels, either at once or by a tween that counts up or down to them, and
 * layers the currency counters on top of that. A counter reads its amount from the model it is
 * handed, after first showing or hiding its own node. The base class keeps the stored number apart
 * from the label text, so text such as "3 / 5" can stand over a plain integer. The mirror adds a
 * subscription to currency changes, held between Open and Close.
 */
#include "school_screens/hud/meta_hud_currency.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "balance/global/global_rows.h"
#include "balance/localization/time_and_values_drawer.h"
#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_clock.h"
#include "presentation/gui/tutorial_element.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_screens/tooltips/popup.h"

namespace vh {

VH_REGISTER_COMPONENT(AnimatedValueTextUI);
VH_REGISTER_COMPONENT(MetaHUDCurrency);
VH_REGISTER_COMPONENT(MetaHUDCurrencyMirror);

namespace {

float Ratio(int value, int ofValue) {
    // The cast comes before the division, so 50 of 200 gives 0.25 and not the 0 of integer
    // division. A zero divisor gives an empty bar.
    return ofValue == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(ofValue);
}

/// The experience the next school level asks for: the last row's at the top.
int NextLevelExp() {
    const SchoolLevelConfig* next = SchoolLevelConfig::GetNext();
    return next ? next->_reqExp : 0;
}

}  // namespace

void AnimatedValueTextUI::SetValue(int value) {
    _value = value;
    SetStrValue(std::to_string(value));
}

std::string AnimatedValueTextUI::StrValue() const {
    return _text ? _text->Text() : std::string();
}

void AnimatedValueTextUI::SetStrValue(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
}

void AnimatedValueTextUI::Init() {
    if (!_text) {
        _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(true));
    }
}

void AnimatedValueTextUI::StartTween(int endValue, std::function<void(int)> step, std::function<void()> onComplete) {
    // The running count is killed first, so two tweens never write the same label. The new one
    // starts from the stored value: a count from 100 to 200 replaced at 150 goes on from 150.
    _tween.Kill();
    _tween = Tween::Int(*this, _value, endValue, COUNT_SECONDS, std::move(step))
                 .SetEase(Ease::Linear)
                 .SetClock(TweenClock::Manual());
    if (onComplete) {
        _tween.OnComplete(std::move(onComplete));
    }
}

void AnimatedValueTextUI::Animate(int endValue, std::function<void()> onComplete) {
    StartTween(endValue, [this](int value) { SetValue(value); }, std::move(onComplete));
}

void AnimatedValueTextUI::AnimateOf(int endValue, int ofValue, std::function<void()> onComplete) {
    StartTween(
        endValue,
        [this, ofValue](int value) {
            // SetValue also writes plain digits to the label, so the paired text has to follow it.
            SetValue(value);
            SetStrValue(fmt::format("{} / {}", value, ofValue));
        },
        std::move(onComplete));
    // The bar doesn't wait for the count: for 40 of 100 it stands at 0.4 while the digits are
    // still moving.
    SetSliderValue(endValue, ofValue);
}

void AnimatedValueTextUI::RedrawInstantly(int value) {
    // Without the kill, a count in progress would overwrite this value on its next step.
    _tween.Kill();
    SetValue(value);
}

void AnimatedValueTextUI::RedrawInstantlyOf(int value, int ofValue) {
    RedrawInstantly(value);
    SetStrValue(TimeAndValuesDrawer::GetRoundedValueStr(value) + " / " +
                TimeAndValuesDrawer::GetRoundedValueStr(ofValue));
    SetSliderValue(value, ofValue);
}

void AnimatedValueTextUI::SetSliderValue(int value, int ofValue) {
    SetSliderValue(Ratio(value, ofValue));
}

void AnimatedValueTextUI::SetSliderValue(float fraction) {
    if (Slider* slider = _slider.Get()) {
        slider->SetValue(fraction, false);
    }
}

void AnimatedValueTextUI::Pause() {
    if (_tween.IsActive()) {
        _tween.Pause();
    }
}

void AnimatedValueTextUI::Continue() {
    if (_tween.IsActive()) {
        _tween.Play();
    }
}

void MetaHUDCurrency::Init() {
    AnimatedValueTextUI::Init();
    if (Popup* popup = GetNode().GetComponent<Popup>()) {
        // The token is built once from the type held now, so SetType has to come before Init.
        popup->SetToken(std::string(EnumName(_currencyType)) + "_desc");
    }
    _tutorialElement = GetNode().GetComponent<TutorialElement>();
}

bool MetaHUDCurrency::CheckLockedState(MetaModelBase& meta) {
    // A counter without a tutorial element depends on the unlock alone. The result is the opposite
    // of the visibility just set.
    const bool shown = meta.Data().IsUnlockedCurrency(_currencyType) &&
                       (_tutorialElement == nullptr || _tutorialElement->IsActive());
    GetNode().SetActive(shown);
    return !shown;
}

void MetaHUDCurrency::WarnTickets() const {
    if (_currencyType == CurrencyType::BattleTickets) {
        Debug::LogError("Oh no, tickets again!");
    }
}

void MetaHUDCurrency::Redraw(MetaModelBase& meta) {
    WarnTickets();
    CheckLockedState(meta);
    switch (_currencyType) {
        case CurrencyType::SchoolExp:
            RedrawInstantlyOf(meta.Data().GetCurrency(CurrencyType::SchoolExp), NextLevelExp());
            break;
        case CurrencyType::Builder:
            // Two numbers don't fit the single stored value, so only the text is written and
            // Value() keeps what it had.
            SetStrValue(fmt::format("{} / {}", meta.BuildersFree(), meta.BuildersTotal()));
            break;
        default:
            RedrawInstantly(meta.Data().GetCurrency(_currencyType));
            // The fill is the model's cap progress and is not worked out from the number on the
            // label.
            SetSliderValue(meta.GetResourceCapProgress(_currencyType));
            break;
    }
}

void MetaHUDCurrency::Animate(MetaModelBase& meta, std::function<void()> onComplete) {
    WarnTickets();
    // The lock check stands first so that visibility is refreshed for builders too. A hidden
    // counter is drawn at once, as nobody would see it count.
    if (CheckLockedState(meta) || _currencyType == CurrencyType::Builder) {
        Redraw(meta);
        return;
    }
    if (_currencyType == CurrencyType::SchoolExp) {
        AnimateOf(meta.Data().GetCurrency(CurrencyType::SchoolExp), NextLevelExp());
        return;
    }
    // The class name is needed: this class's own Animate hides the base one that takes a number.
    AnimatedValueTextUI::Animate(meta.Data().GetCurrency(_currencyType), std::move(onComplete));
    SetSliderValue(meta.GetResourceCapProgress(_currencyType));
}

MetaHUDCurrency& MetaHUDCurrency::SetOnPressedShop(std::function<void()> callback) {
    if (BaseButton* shop = _shopButton.Get()) {
        shop->SetListener(std::move(callback));
    }
    return *this;
}

void MetaHUDCurrencyMirror::Init() {
    // Held weakly, so the mirror doesn't keep the school alive; Open and OnCurrencyChanged both
    // lock it before use.
    _meta = Models::Get<MetaModelBase>();
    MetaHUDCurrency::Init();
}

void MetaHUDCurrencyMirror::Open() {
    if (const auto meta = _meta.lock()) {
        Redraw(*meta);
    }
    // Disconnecting first makes a second Open without a Close replace the subscription.
    _changed.Disconnect();
    _changed = Currency::CurrencyChanged().Connect(*this, [this](CurrencyType type) { OnCurrencyChanged(type); });
    _following = true;
}

void MetaHUDCurrencyMirror::Close() {
    _changed.Disconnect();
    _following = false;
}

void MetaHUDCurrencyMirror::OnCurrencyChanged(CurrencyType type) {
    // The signal reports changes of other currencies as well, and those must not restart this
    // count.
    if (type != Type()) {
        return;
    }
    if (const auto meta = _meta.lock()) {
        Animate(*meta);
    }
}

}  // namespace vh
