#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

/// A drawn UI element: a colour and whether it takes input. A fully transparent graphic that takes input still
/// catches touches, which is how a dark window back stops taps reaching what lies under it.
class Graphic : public Component {
public:
    [[nodiscard]] const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    [[nodiscard]] bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takes) { _takesInput = takes; }

    /// The colour's alpha times the alpha groups above.
    [[nodiscard]] float EffectiveAlpha() const;
    /// The screen rectangle drawing is clipped to (the masks above), or empty when no mask clips it.
    [[nodiscard]] std::optional<UiRect> ClipRect() const;

protected:
    glm::vec4 _color{1.0f};
    bool _takesInput = true;
    VH_FIELDS(Graphic, _color, _takesInput);
};

/// What a text element tells the driver's `look`: its text and whether it overflows its rectangle.
// TODO(text labels): labels implement this once text lands.
class LabelInfo {
public:
    virtual ~LabelInfo() = default;
    [[nodiscard]] virtual std::string LabelText() const = 0;
    [[nodiscard]] virtual bool LabelOverflows() const = 0;
};

}  // namespace vh
