#include "presentation/tools/editor_asset_tools.h"

#include <memory>

namespace vh {

SpriteHandle EditorAssetTools::CreateSprite(const TextureHandle& texture, float pixelPerUnit) {
    auto sprite = std::make_shared<Sprite>(
        *Sprite::WholeTexture(texture ? texture->Name() : std::string(), texture, {0.5f, 0.5f}));
    // A sprite measures size / kPixelsPerUnit in the world; a denser one packs more texels into each pixel.
    sprite->density = pixelPerUnit / Sprite::kPixelsPerUnit;
    sprite->size /= sprite->density;
    return sprite;
}

std::string_view EditorAssetTools::FileFilter(FilterTypes filter) {
    return _fileFilters.at(filter);
}

const std::map<EditorAssetTools::FilterTypes, std::string_view> EditorAssetTools::_fileFilters{
    {FilterTypes::AudioClips, "AudioClip"},
    {FilterTypes::Prefabs, "Template"},
    {FilterTypes::Sprites, "Sprite"},
    {FilterTypes::Textures, "Texture"},
};

}  // namespace vh
