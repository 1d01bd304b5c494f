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

}  // namespace vh
