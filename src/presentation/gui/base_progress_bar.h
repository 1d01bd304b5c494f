#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// A value bar from 0 to 1: a filled image, a slider, or an image whose width its owner sets; optionally coloured
/// critical at low values.
class BaseProgressBar : public ComponentOf<BaseProgressBar, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BaseProgressBar";
    enum class Type : int32_t { Fill = 0, Width = 1, Slider = 2 };
    VH_ENUM_MEMBER(Type, Fill, Width, Slider);

    [[nodiscard]] float Value() const { return _value; }
    /// Clamped to 0..1; recolours the image when asked, then moves the slider or the fill.
    void SetValue(float value);
    /// The value in whole percent, "46%".
    [[nodiscard]] std::string StringValue() const;

protected:
    Ref<UiImage> _image;
    Ref<Slider> _slider;
    Type _type = Type::Fill;
    bool _changeColor = false;
    glm::vec4 _normalColor{1.0f};
    glm::vec4 _criticalColor{1.0f};
    float _criticalValue = 0.5f;
    VH_FIELDS(BaseProgressBar, _image, _slider, _type, _changeColor, _normalColor, _criticalColor, _criticalValue);

private:
    float _value = 0.0f;
};

}  // namespace vh
