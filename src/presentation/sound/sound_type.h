#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The game's sound effects by role.
enum class SoundType : int32_t { None = 0, Button = 1 };
VH_ENUM(SoundType, None, Button);

/// The game's music by place.
enum class MusicType : int32_t { None = 0, Meta = 1, Battle = 2 };
VH_ENUM(MusicType, None, Meta, Battle);

}  // namespace vh
