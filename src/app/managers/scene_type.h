#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The game's scenes, loaded side by side.
enum class SceneType : int32_t { None = 0, Main = 1, Battle = 2, Meta = 3, Map = 4 };
VH_ENUM(SceneType, None, Main, Battle, Meta, Map);

}  // namespace vh
