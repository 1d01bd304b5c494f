#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The colour presets of the screens that texts may ask for.
enum class TextColorType : int32_t { None = 0, Gold = 1, Red = 2, Brown = 3, Orange = 4 };
VH_ENUM(TextColorType, None, Gold, Red, Brown, Orange);

}  // namespace vh
