#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/graphic.h"

namespace vh {

/// The loading screen's sky: a vertical gradient through three colours over the node's rectangle, painted as two
/// plain quads whose corners carry the colours. It looks as a stretched gradient picture does, and a software
/// rasteriser fills it without sampling a texture for every pixel of the screen, frame after frame.
class LoadingSky final : public ComponentOf<LoadingSky, Graphic> {
public:
    void Paint(UiPainter& painter) const override;

private:
    glm::vec4 _top{1.0f};     ///< the colour at the top edge
    glm::vec4 _middle{1.0f};  ///< the colour at `_middleAt`
    glm::vec4 _bottom{1.0f};  ///< the colour at the bottom edge
    float _middleAt = 0.5f;   ///< where the middle colour lies, 0 at the top to 1 at the bottom
    VH_FIELDS_DERIVED(LoadingSky, Graphic, _top, _middle, _bottom, _middleAt);
};

}  // namespace vh
