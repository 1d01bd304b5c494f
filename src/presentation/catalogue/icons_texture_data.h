#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "presentation/catalogue/key_value_pair.h"

namespace vh {

/// The icon pictures behind the resource catalogue's sprite cache: ready-made sprites by name in five groups,
/// whole textures by name, and the placeholder that stands for every unknown texture name. Keys are unique
/// ignoring case across the five sprite groups.
class IconsTextureData final {
public:
    /// One named picture; the key is matched ignoring case. The picture is given, or named as a sprite of the baked
    /// pages, which is looked up when first asked for (the pages load after the catalogue in a headless run).
    struct SpriteData : KeyValuePair<std::string, SpriteHandle> {
        std::string spriteName;
        [[nodiscard]] std::string KeyToLower() const;
        [[nodiscard]] SpriteHandle Picture() const;
    };
    /// A whole icon texture by name. The baked pages hold textures as sprites of their whole picture, so a texture
    /// row is a sprite row.
    using TextureData = SpriteData;

    TextureData _placeholder;
    std::vector<TextureData> _textures;
    std::vector<SpriteData> _sprites;
    std::vector<SpriteData> _items;
    std::vector<SpriteData> _abilities;
    std::vector<SpriteData> _roles;
    std::vector<SpriteData> _emotions;

    /// The texture of that name (ignoring case), cached; the placeholder, not cached, when there is none.
    [[nodiscard]] SpriteHandle GetTexture(std::string_view name);
    [[nodiscard]] bool Exists(std::string_view name) const;
    /// Adds every row of the five sprite groups, in order, under its lower-case key.
    void CacheSprites(std::map<std::string, SpriteData, std::less<>>& cache) const;

private:
    std::map<std::string, SpriteHandle, std::less<>> _cached;
};

}  // namespace vh
