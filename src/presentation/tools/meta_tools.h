#pragma once

#include "presentation/camera/s_rect.h"

namespace vh {

/// Sizes of the school's grid in the world.
class MetaTools final {
public:
    MetaTools() = delete;

    /// The world rectangle over cells minCell to maxCell of floors minFloor to maxFloor, both ends included, in the
    /// school's cell size: it runs from minCell × width to (maxCell + 1) × width, and likewise for the floors.
    [[nodiscard]] static SRect AreaToRect(int minCell, int maxCell, int minFloor, int maxFloor);
};

}  // namespace vh
