/*
 * Answers picture requests by name from the icon rows, comparing names in lower case. A texture
 * request goes through a cache, then the texture rows, then the placeholder. Sprite rows are
 * copied in bulk into a cache the caller owns, and a named picture is looked up only when Picture
 * is called.
 */
#include "presentation/catalogue/icons_texture_data.h"

#include "balance/data/enum_text.h"
#include "base/reflection.h"
#include "engine/render/sprite_library.h"

namespace vh {

std::string IconsTextureData::SpriteData::KeyToLower() const {
    return AsciiLowerText(Key);
}

SpriteHandle IconsTextureData::SpriteData::Picture() const {
    // A given Value wins over spriteName; with neither, the answer is the empty Value.
    if (Value || spriteName.empty()) {
        return Value;
    }
    return SpriteLibrary::Instance().Get(spriteName);  // a missing picture is logged once and shown as such
}

SpriteHandle IconsTextureData::GetTexture(std::string_view name) {
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cached.find(key); it != _cached.end()) {
        return it->second;
    }
    for (const TextureData& row : _textures) {
        if (row.KeyToLower() == key) {
            SpriteHandle picture = row.Picture();
            _cached.emplace(key, picture);
            return picture;
        }
    }
    // Not cached, since Exists takes a cached key for a known texture.
    return _placeholder.Picture();
}

bool IconsTextureData::Exists(std::string_view name) const {
    const std::string key = AsciiLowerText(name);
    if (_cached.count(key) != 0) {
        return true;
    }
    for (const TextureData& row : _textures) {
        if (row.KeyToLower() == key) {
            return true;
        }
    }
    return false;
}

void IconsTextureData::CacheSprites(std::map<std::string, SpriteData, std::less<>>& cache) const {
    for (const std::vector<SpriteData>* group : {&_sprites, &_items, &_abilities, &_roles, &_emotions}) {
        for (const SpriteData& row : *group) {
            // A later row replaces one already cached under the same key.
            cache[row.KeyToLower()] = row;
        }
    }
}

}  // namespace vh
