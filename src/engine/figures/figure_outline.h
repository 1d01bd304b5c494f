#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "base/reflection.h"
#include "engine/scene/component.h"

namespace vh {

/// A rim of one colour round the figure on the same node: while this component is enabled, the figure draws every
/// part's silhouette pushed out by the width in eight directions behind itself. The rim keeps its width in screen
/// pixels whatever the zoom. Switched on for the one figure the player holds, off everywhere else.
class FigureOutline final : public ComponentOf<FigureOutline> {
public:
    [[nodiscard]] glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    /// In screen pixels.
    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// Slots whose parts get no rim (a ground shadow), by name.
    [[nodiscard]] const std::vector<std::string>& SkippedSlots() const { return _skippedSlots; }
    void SetSkippedSlots(std::vector<std::string> slots) { _skippedSlots = std::move(slots); }

private:
    glm::vec4 _color{0x2b / 255.0f, 0x1d / 255.0f, 0x3a / 255.0f, 1.0f};  // the plum every part is lined with
    float _width = 3.0f;
    std::vector<std::string> _skippedSlots;
    VH_FIELDS(FigureOutline, _color, _width, _skippedSlots);
};

}  // namespace vh
