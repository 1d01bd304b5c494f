#pragma once

#include <string_view>

#include "engine/render/sprite_library.h"
#include "presentation/catalogue/game_resources.h"

namespace vh {

/// A picture by name: a baked art picture first, then the resource catalogue's icon rows; null when neither has it,
/// never the placeholder, so a caller can tell a missing picture and fall back.
[[nodiscard]] inline SpriteHandle FindArt(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (SpriteHandle baked = SpriteLibrary::Instance().Find(name)) {
        return baked;
    }
    SpriteHandle icon;
    if (GameResources::IsLoaded()) {
        GameResources::Me().TryGetSprite(name, icon);
    }
    return icon;
}

}  // namespace vh
