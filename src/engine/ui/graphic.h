#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class UiPainter;

/// A drawn UI element: a colour and whether it takes input. A fully transparent graphic that takes input still
/// catches touches, which is how a dark window back stops taps reaching what lies under it.
class Graphic : public ComponentKind<Graphic> {
public:
    [[nodiscard]] vh::Color GetColor() const { return {_color.r, _color.g, _color.b, _color.a}; }
    void SetColor(const vh::Color& color) { _color = glm::vec4(color.r, color.g, color.b, color.a); }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    [[nodiscard]] bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takes) { _takesInput = takes; }

    /// The colour's alpha times the alpha groups above.
    [[nodiscard]] float EffectiveAlpha() const;
    /// The screen rectangle drawing is clipped to (the masks above), or empty when no mask clips it.
    [[nodiscard]] std::optional<UiRect> ClipRect() const;

    /// Adds the graphic's geometry, in its node's space.
    virtual void Paint(UiPainter& painter) const = 0;

protected:
    glm::vec4 _color{1.0f};  // authored "#RRGGBBAA"
    bool _takesInput = true;
    VH_FIELDS(Graphic, _color, _takesInput);
};

/// What a text element tells the driver's `look`: its text and whether it overflows its rectangle.
class LabelInfo {
public:
    virtual ~LabelInfo() = default;
    [[nodiscard]] virtual std::string LabelText() const = 0;
    [[nodiscard]] virtual bool LabelOverflows() const = 0;
};

}  // namespace vh
