/*
 * Translates between scene names and scene types through one table, so both directions agree.
 */
#include "presentation/scenes/scene_type.h"

#include <array>
#include <utility>

namespace vh {
namespace {

constexpr std::array<std::pair<SceneType, std::string_view>, 3> kScenes{{
    {SceneType::Main, "Main scene"},
    {SceneType::Battle, "Battle scene"},
    {SceneType::Meta, "Meta scene"},
}};

}  // namespace

SceneType SceneNameToType(std::string_view sceneName) {
    for (const auto& [type, name] : kScenes) {
        // The match is exact, case included: "main scene" gives None.
        if (name == sceneName) {
            return type;
        }
    }
    return SceneType::None;
}

std::string SceneTypeToName(SceneType sceneType) {
    // Map is answered apart from the table, since an entry there would make SceneNameToType accept
    // its name too.
    if (sceneType == SceneType::Map) {
        return std::string(kBattleMapScene);
    }
    for (const auto& [type, name] : kScenes) {
        if (type == sceneType) {
            return std::string(name);
        }
    }
    return {};
}

}  // namespace vh
