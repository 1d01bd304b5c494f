/*
 * Formats a rectangle for display as its centre, then its full size, not as corners.
 */
#include "presentation/camera/s_rect.h"

#include <fmt/format.h>

namespace vh {

std::string SRect::ToString() const {
    return fmt::format("Rect ({}, {}) ({}, {})", X, Y, Width, Height);
}

}  // namespace vh
