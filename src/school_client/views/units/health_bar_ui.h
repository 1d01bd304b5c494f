#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class BaseProgressBar;
class Label;
class MetaUnitModel;

/// The small bar over a school unit that shows how much of its health is left; a healthy unit shows none.
class HealthBarUI final : public ComponentOf<HealthBarUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "HealthBarUI";
    /// How close to 1 a share counts as full.
    static constexpr float kFullEpsilon = 0.00001f;

    /// Shows the share of health on the bar without its caption; with `closeWhenFull` the bar is shown exactly
    /// while the share is not full.
    void Redraw(float amount, bool closeWhenFull);
    /// The unit's health over its maximum, with the caption "health / maximum" when there is one; always shown.
    void Redraw(MetaUnitModel& unit);
    [[nodiscard]] float Shown() const { return _shown; }

private:
    Ref<BaseProgressBar> _healthSlider;
    Ref<Label> _healthText;
    VH_FIELDS(HealthBarUI, _healthSlider, _healthText);

    float _shown = 1.0f;
};

}  // namespace vh
