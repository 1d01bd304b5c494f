#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/reflection.h"

namespace vh {

/// The game's scenes, loaded side by side.
enum class SceneType : int32_t { None = 0, Main = 1, Battle = 2, Meta = 3, Map = 4 };
VH_ENUM(SceneType, None, Main, Battle, Meta, Map);

/// The battle map's scene. It is not a start-up scene, so its name maps to no scene type.
inline constexpr std::string_view kBattleMapScene = "Battle map scene";

/// The scene type of a start-up scene's name ("Main scene", "Battle scene", "Meta scene"); None for any other.
[[nodiscard]] SceneType SceneNameToType(std::string_view sceneName);
/// The scene's name; the battle map's for Map, empty for None.
[[nodiscard]] std::string SceneTypeToName(SceneType sceneType);

}  // namespace vh
