#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "core/enums/unit_enums.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/gui/base_progress_bar.h"
#include "school_screens/tooltips/popup.h"

namespace vh {


class MetaUnitModel;

/// One parameter row of the unit window: a stored parameter of the unit or one of its battle values, with an
/// optional bar (the fighter's experience) and a tooltip. The window asks it every frame; the row writes its label
/// only when the rounded value or the unit changed.
class UnitInfoParamUI final : public ComponentOf<UnitInfoParamUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitInfoParamUI";
    static constexpr std::string_view UPGRADE_PREFIX = " <color=#99F853>+";

    UnitInfoParamUI() = default;
    UnitInfoParamUI(const UnitInfoParamUI& other);

    void Init();
    void Redraw(MetaUnitModel& unit);
    /// The value now with the gain over the unit at `lastLevel` of fighting skill; a gain shakes the label.
    void RedrawUpgrade(MetaUnitModel& unitBeforeUpgrade, int lastLevel);
    void Free();
    void PlayValueAnim() {}

    [[nodiscard]] int32_t Value() const { return _value; }
    [[nodiscard]] MetaUnitModel* Unit() const { return _unit.Get(); }
    /// How many times the label was written since the row was made.
    [[nodiscard]] int Writes() const { return _writes; }
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] float SliderValue() const;
    [[nodiscard]] UnitParam Param() const { return _param; }
    [[nodiscard]] CalculatedUnitParam CalculatedParam() const { return _calculatedParam; }

    // Authored in the template.
    UnitParam _param = UnitParam::None;
    CalculatedUnitParam _calculatedParam = CalculatedUnitParam::None;
    Ref<Label> _valueLabel;
    Ref<BaseProgressBar> _slider;
    Ref<Popup> _popup;
    float _shakeDuration = 0.8f;
    float _shakeStrength = 10.0f;
    float _shakeVibrato = 50.0f;
    float _shakeRandomness = 50.0f;
    VH_FIELDS(UnitInfoParamUI, _param, _calculatedParam, _valueLabel, _slider, _popup, _shakeDuration, _shakeStrength,
              _shakeVibrato, _shakeRandomness);

private:
    [[nodiscard]] int32_t GetValue(const MetaUnitModel& unit) const;
    [[nodiscard]] std::string GetStrValue(const MetaUnitModel& unit, int32_t value) const;
    [[nodiscard]] float GetSliderValue(const MetaUnitModel& unit) const;
    void SetLabel(const std::string& text);
    void ShakeLabel();

    Ref<MetaUnitModel> _unit;
    int32_t _value = 0;
    bool _isInitialized = false;
    int _writes = 0;
    Tween _shake;
};

}  // namespace vh
