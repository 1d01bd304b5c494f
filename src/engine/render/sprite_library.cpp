/*
 * Keeps sprites in a hash map keyed by name and hands out shared handles, so a sprite dropped here
 * lives on while a drawer still holds it. Add, RemovePage and Reset advance the generation
 * counter, which tells such holders to look again. Lookups leave the map untouched, and a miss in
 * Get falls back to one placeholder built on first use.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>

#include "base/logging/log.h"

namespace vh {
namespace {

TextureHandle PlaceholderTexture() {
    static const TextureHandle texture = [] {
        constexpr int kSide = 16;
        std::vector<uint8_t> pixels(kSide * kSide * 4);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Cells are 4 texels wide: (0,0) gives 0, magenta; (4,0) gives 1, black; (4,4)
                // gives 2, magenta again.
                const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                uint8_t* p = &pixels[static_cast<std::size_t>((y * kSide + x) * 4)];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        }
        return std::make_shared<Texture>("placeholder", kSide, kSide, std::move(pixels));
    }();
    return texture;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::Add(SpriteHandle sprite) {
    if (!sprite) {
        return;
    }
    // The key is its own copy, because the handle is moved into the map.
    std::string name = sprite->name;
    _sprites.insert_or_assign(std::move(name), std::move(sprite));
    ++_generation;
}

void SpriteLibrary::RemovePage(std::string_view page) {
    std::erase_if(_sprites, [page](const auto& entry) { return entry.second->page == page; });
    // Advances even when no sprite matched, which costs holders only a needless second look.
    ++_generation;
}

void SpriteLibrary::Reset() {
    _sprites.clear();
    ++_generation;
}

SpriteHandle SpriteLibrary::Find(std::string_view name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

SpriteHandle SpriteLibrary::Get(std::string_view name) const {
    if (auto found = Find(name)) {
        return found;
    }
    Log::ErrorOnce(fmt::format("missing sprite '{}'", name));
    return Placeholder();
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& entry : _sprites) {
        names.push_back(entry.first);
    }
    // The map's order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

SpriteHandle SpriteLibrary::Placeholder() {
    static const SpriteHandle sprite = [] {
        auto made = std::make_shared<Sprite>();
        made->name = "placeholder";
        made->textures[0] = PlaceholderTexture();
        made->uv = {0.0f, 0.0f, 1.0f, 1.0f};
        made->size = {64.0f, 64.0f};
        // Makes IsOpaque answer false, so BlendFor keeps Alpha although every texel has alpha 255.
        made->placeholder = true;
        return made;
    }();
    return sprite;
}

}  // namespace vh
