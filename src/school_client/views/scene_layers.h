#pragma once

#include <cstdint>

namespace vh {

/// The school scene's touch layers. Templates name them by these names, never by number.
/// Rooms' touch targets.
inline constexpr uint8_t ROOMS_LAYER = 9;
inline constexpr uint32_t ROOMS_LAYER_MASK = 1u << ROOMS_LAYER;
/// Units' touch targets; ray casts try it before the rooms.
inline constexpr uint8_t ITEMS_LAYER = 10;
inline constexpr uint32_t ITEMS_LAYER_MASK = 1u << ITEMS_LAYER;

/// Gives the layers above their names for the template loader; call it before any template loads.
void DefineSceneLayers();

}  // namespace vh
