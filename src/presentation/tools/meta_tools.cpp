/*
 * Converts an inclusive block of grid cells and floors into a centre-based world rectangle.
 */
#include "presentation/tools/meta_tools.h"

#include "presentation/settings/game_settings.h"

namespace vh {

SRect MetaTools::AreaToRect(int minCell, int maxCell, int minFloor, int maxFloor) {
    const glm::vec2 cell = GameSettings::Meta().cellSize;
    // Both ends count: cells 2 to 4 make 3, centred at 1.5 + 2 = 3.5 widths.
    const auto cells = static_cast<float>(maxCell - minCell + 1);
    const auto floors = static_cast<float>(maxFloor - minFloor + 1);
    return {(cells * 0.5f + static_cast<float>(minCell)) * cell.x,
            (floors * 0.5f + static_cast<float>(minFloor)) * cell.y, cell.x * cells, cell.y * floors};
}

}  // namespace vh
