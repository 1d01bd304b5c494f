/*
 * Finds the overlap of two rectangles; sizes stop at zero, so rectangles that lie apart give an
 * Empty result rather than negative sizes.
 */
#include "engine/render/vertex.h"

#include <algorithm>

namespace vh {

Rect Rect::Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(Right(), other.Right());
    const float top = std::min(Top(), other.Top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace vh
