/*
 * Turns one parameter of a unit into label text and a bar fraction. Redraw is the usual path: Init
 * resolves the widgets once, GetValue rounds the chosen parameter, and the label and bar are
 * written when that number or the unit differs from the remembered pair. RedrawUpgrade takes a
 * separate path, comparing the unit with a copy at an earlier skill level, and leaves the
 * remembered pair alone. Free drops the pair, so the next Redraw writes again whatever the value.
 */
#include "school_screens/unit_window/unit_info_param_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "presentation/gui/base_progress_bar.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/tooltips/popup.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitInfoParamUI);

namespace {

// A parameter the unit does not hold reads as 0, so callers need no null check of their own.
float ParamOf(const MetaUnitModel& unit, UnitParam param) {
    const float* value = unit.Params.Find(param);
    return value != nullptr ? *value : 0.0f;
}

}  // namespace

// The copy takes the template fields but not the unit, the value, the write count, the shake or
// the initialised flag. It therefore runs its own Init, and its first Redraw writes.
UnitInfoParamUI::UnitInfoParamUI(const UnitInfoParamUI& other)
    : ComponentOf<UnitInfoParamUI, BaseGUIBehaviour>(other),
      _param(other._param),
      _calculatedParam(other._calculatedParam),
      _valueLabel(other._valueLabel),
      _slider(other._slider),
      _popup(other._popup),
      _shakeDuration(other._shakeDuration),
      _shakeStrength(other._shakeStrength),
      _shakeVibrato(other._shakeVibrato),
      _shakeRandomness(other._shakeRandomness) {}

void UnitInfoParamUI::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // References the template already set win; the child search fills in those left unset.
    if (_valueLabel.Get() == nullptr) {
        _valueLabel = Ref<Label>(GetNode().GetComponentInChildren<Label>(true));
    }
    if (_slider.Get() == nullptr) {
        _slider = Ref<BaseProgressBar>(GetNode().GetComponentInChildren<BaseProgressBar>(true));
    }
    if (_popup.Get() == nullptr) {
        _popup = Ref<Popup>(GetNode().GetComponentInChildren<Popup>(true));
    }
    // A token already present is kept. Otherwise it is built from the enum name plus the DESC
    // suffix, and a row with neither parameter set gets an empty token rather than a bare suffix.
    if (Popup* popup = _popup.Get(); popup != nullptr && popup->Token().empty()) {
        std::string name;
        if (_param != UnitParam::None) {
            name = EnumName(_param);
        } else if (_calculatedParam != CalculatedUnitParam::None) {
            name = EnumName(_calculatedParam);
        }
        popup->SetToken(name.empty() ? name : name + std::string(Localization::DESC));
    }
}

int32_t UnitInfoParamUI::GetValue(const MetaUnitModel& unit) const {
    if (_param != UnitParam::None) {
        // nearbyint rounds ties to even in the default rounding mode, so 2.5 gives 2 and 3.5 gives
        // 4.
        return static_cast<int32_t>(std::nearbyint(ParamOf(unit, _param)));
    }
    if (_calculatedParam != CalculatedUnitParam::None) {
        return static_cast<int32_t>(std::nearbyint(unit[_calculatedParam]));
    }
    return 0;
}

std::string UnitInfoParamUI::GetStrValue(const MetaUnitModel& unit, int32_t value) const {
    if (_param == UnitParam::ExpFighterSkill) {
        return fmt::format("{} / {}", TimeAndValuesDrawer::GetRoundedValueStr(value),
                           TimeAndValuesDrawer::GetRoundedValueStr(unit.CachedBalance.NextLevelExp));
    }
    return TimeAndValuesDrawer::GetRoundedValueStr(value);
}

float UnitInfoParamUI::GetSliderValue(const MetaUnitModel& unit) const {
    if (_param != UnitParam::ExpFighterSkill) {
        return 0.0f;
    }
    const int needed = unit.CachedBalance.NextLevelExp;
    // With 30 experience of 120 needed the bar stands at 0.25. A need of 0 gives an empty bar
    // instead of a division by zero.
    return needed == 0 ? 0.0f : ParamOf(unit, UnitParam::ExpFighterSkill) / static_cast<float>(needed);
}

void UnitInfoParamUI::SetLabel(const std::string& text) {
    if (Label* label = _valueLabel.Get()) {
        label->SetText(text);
        ++_writes;
    }
}

void UnitInfoParamUI::Redraw(MetaUnitModel& unit) {
    Init();
    const int32_t value = GetValue(unit);
    // The unit is compared as well as the value because two units can share a number. On the first
    // call the remembered unit is null, so even a value of 0 gets written.
    if (value == _value && _unit.Get() == &unit) {
        return;  // asked every frame: only a change writes
    }
    _value = value;
    _unit = Ref<MetaUnitModel>(&unit);
    SetLabel(GetStrValue(unit, value));
    if (BaseProgressBar* slider = _slider.Get()) {
        slider->SetValue(GetSliderValue(unit));
    }
}

void UnitInfoParamUI::RedrawUpgrade(MetaUnitModel& unitBeforeUpgrade, int lastLevel) {
    Init();
    const std::shared_ptr<MetaUnitModel> before = unitBeforeUpgrade.GetCopy();
    // The earlier level goes into the copy, so the unit being shown keeps its own skill.
    before->Params[UnitParam::FighterSkill] = static_cast<float>(lastLevel);
    // The calculated value is tried first here, while GetValue tries the stored one first; the
    // order matters only to a row that has both set.
    const auto calculated = [this](const MetaUnitModel& unit) {
        return _calculatedParam != CalculatedUnitParam::None ? unit[_calculatedParam]
                                                             : (_param != UnitParam::None ? ParamOf(unit, _param) : 0.0f);
    };
    const float now = calculated(unitBeforeUpgrade);
    const float then = calculated(*before);
    std::string text = TimeAndValuesDrawer::GetRoundedValueStr(static_cast<int32_t>(std::nearbyint(now)));
    if (now != then) {
        // The gain is rounded from the raw difference, not taken between rounded numbers: 10.4 to
        // 11.6 shows 12 with a gain of 1.
        text += std::string(UPGRADE_PREFIX) +
                TimeAndValuesDrawer::GetRoundedValueStr(static_cast<int32_t>(std::nearbyint(then - now)));
    }
    SetLabel(text);
    if (now != then) {
        ShakeLabel();
    }
}

void UnitInfoParamUI::ShakeLabel() {
    Label* label = _valueLabel.Get();
    if (label == nullptr) {
        return;
    }
    // The running shake is ended first, so that two shakes do not move the same label at once.
    _shake.Complete();
    _shake = NodeTweens::ShakePosition(label->GetNode(), _shakeDuration, _shakeStrength, _shakeVibrato,
                                       _shakeRandomness, true);
}

void UnitInfoParamUI::Free() {
    _unit = nullptr;
    _value = 0;
}

std::string UnitInfoParamUI::Text() const {
    const Label* label = _valueLabel.Get();
    return label != nullptr ? label->Text() : std::string();
}

float UnitInfoParamUI::SliderValue() const {
    const BaseProgressBar* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

}  // namespace vh
