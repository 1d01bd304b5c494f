/*
 * Clamps a value and shows it on the bar's image or slider; with Type::Width only the stored value
 * and the colour change here.
 */
#include "presentation/gui/base_progress_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_image.h"

namespace vh {

VH_REGISTER_COMPONENT(BaseProgressBar);

void BaseProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    UiImage* image = _image.Get();
    if (_changeColor && image) {
        // The threshold itself counts as critical: 0.5 with a _criticalValue of 0.5 takes
        // _criticalColor.
        const glm::vec4& color = _value <= _criticalValue ? _criticalColor : _normalColor;
        image->SetColor(vh::Color{color.r, color.g, color.b, color.a});
    }
    if (_type == Type::Slider) {
        if (Slider* slider = _slider ? _slider.Get() : GetNode().GetComponent<Slider>()) {
            slider->SetValue(_value);
        }
    } else if (_type == Type::Fill && image) {
        image->SetFillAmount(_value);
    }
}

std::string BaseProgressBar::StringValue() const {
    // Rounding first sends halves up: 0.125 gives 12.5 and then 13%, where the format alone would
    // give 12%.
    return fmt::format("{:.0f}%", std::round(_value * 100.0f));
}

}  // namespace vh
