#include "presentation/catalogue/icons_texture_data.h"

#include "balance/data/enum_text.h"
#include "base/reflection.h"
#include "engine/render/sprite_library.h"

namespace vh {

std::string IconsTextureData::Row::KeyToLower() const {
    return AsciiLowerText(key);
}

SpriteHandle IconsTextureData::Row::Picture() const {
    if (sprite || spriteName.empty()) {
        return sprite;
    }
    return SpriteLibrary::Instance().Get(spriteName);  // a missing picture is logged once and shown as such
}

SpriteHandle IconsTextureData::GetTexture(std::string_view name) {
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cached.find(key); it != _cached.end()) {
        return it->second;
    }
    for (const Row& row : _textures) {
        if (row.KeyToLower() == key) {
            SpriteHandle picture = row.Picture();
            _cached.emplace(key, picture);
            return picture;
        }
    }
    return _placeholder.Picture();
}

bool IconsTextureData::Exists(std::string_view name) const {
    const std::string key = AsciiLowerText(name);
    if (_cached.count(key) != 0) {
        return true;
    }
    for (const Row& row : _textures) {
        if (row.KeyToLower() == key) {
            return true;
        }
    }
    return false;
}

void IconsTextureData::CacheSprites(std::map<std::string, Row, std::less<>>& cache) const {
    for (const std::vector<Row>* group : {&_sprites, &_items, &_abilities, &_roles, &_emotions}) {
        for (const Row& row : *group) {
            cache[row.KeyToLower()] = row;
        }
    }
}

}  // namespace vh
