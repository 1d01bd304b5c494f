#include "engine/render/sprite.h"

#include <cmath>

namespace vh {

float Sprite::AlphaAt(glm::vec2 local) const {
    const auto& page = textures[0];
    if (!page) {
        return 0.0f;
    }
    // local is from the bottom left; the page's rows go down from the top.
    const float u = uv.x + local.x * uv.width;
    const float v = uv.y + (1.0f - local.y) * uv.height;
    const int x = static_cast<int>(std::floor(u * static_cast<float>(page->Width())));
    const int y = static_cast<int>(std::floor(v * static_cast<float>(page->Height())));
    return page->AlphaAt(x, y);
}

std::shared_ptr<const Sprite> Sprite::WholeTexture(std::string name, TextureHandle texture, glm::vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->size = texture ? glm::vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                           : glm::vec2(0.0f);
    sprite->textures[0] = std::move(texture);
    sprite->uv = {0.0f, 0.0f, 1.0f, 1.0f};
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace vh
