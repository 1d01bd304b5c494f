#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace vh {

/// Helpers for content tools: sprites over whole textures, and the asset search of the editing tools.
class EditorAssetTools final {
public:
    EditorAssetTools() = delete;

    enum class FilterTypes : int32_t { AudioClips = 0, Prefabs = 1, Sprites = 2, Textures = 3 };

    /// A sprite over the whole texture, pivot at its centre, `pixelPerUnit` texels to a world unit.
    [[nodiscard]] static SpriteHandle CreateSprite(const TextureHandle& texture, float pixelPerUnit = 100.0f);

    /// The asset class the manifest lists a kind under.
    [[nodiscard]] static std::string_view FileFilter(FilterTypes filter);

    /// The editing tools' search of `paths` for assets of a kind. The game has no editing tools, so a build of the
    /// game finds nothing; a caller that lists clips through it gets an empty list.
    template <typename T>
    [[nodiscard]] static std::vector<T> Find(const std::vector<std::string>& /*paths*/, FilterTypes /*filter*/) {
        return {};
    }

private:
    /// The manifest's class of each kind, made when the class is first used.
    static const std::map<FilterTypes, std::string_view> _fileFilters;
};
VH_ENUM(EditorAssetTools::FilterTypes, AudioClips, Prefabs, Sprites, Textures);

}  // namespace vh
