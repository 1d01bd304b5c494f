#pragma once

#include <cstdint>

namespace vh {

/// The physics layers of the school's touch targets. Templates name them by these names, never by number.
/// Room colliders.
inline constexpr uint8_t ROOMS_LAYER_INDEX = 9;
inline constexpr uint32_t ROOMS_LAYER = 1u << ROOMS_LAYER_INDEX;
/// Unit touch targets: tried before the rooms, so a unit in front of a room wins.
inline constexpr uint8_t ITEMS_LAYER_INDEX = 10;
inline constexpr uint32_t ITEMS_LAYER = 1u << ITEMS_LAYER_INDEX;

/// The render layer of the figures that screens show live (the unit window's figure): only the avatar stage's
/// camera draws it.
inline constexpr uint8_t UI_LAYER_INDEX = 5;
inline constexpr uint32_t UI_LAYER = 1u << UI_LAYER_INDEX;

/// Gives the layers their names with the engine, before any template loads.
void DefineSceneLayers();

}  // namespace vh
