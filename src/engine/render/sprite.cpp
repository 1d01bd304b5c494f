#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texel_opacity.h"

namespace vh {

float Sprite::AlphaAt(glm::vec2 local) const {
    const auto& page = textures[0];
    if (!page) {
        return 0.0f;
    }
    // Outside the kept part the sprite is clear (the sheet round it holds repeated edges and neighbours).
    const glm::vec2 t = (local - glm::vec2(content.x, content.y)) / glm::vec2(content.width, content.height);
    if (!(t.x >= 0.0f && t.x <= 1.0f && t.y >= 0.0f && t.y <= 1.0f)) {
        return 0.0f;
    }
    // t is from the bottom left; the page's rows go down from the top.
    const float u = uv.x + t.x * uv.width;
    const float v = uv.y + (1.0f - t.y) * uv.height;
    // The far edge (t = 1) belongs to the last texel, not the one past it.
    const int x = std::min(static_cast<int>(std::floor(u * static_cast<float>(page->Width()))),
                           static_cast<int>(std::ceil((uv.x + uv.width) * static_cast<float>(page->Width()))) - 1);
    const int y = std::min(static_cast<int>(std::floor(v * static_cast<float>(page->Height()))),
                           static_cast<int>(std::ceil((uv.y + uv.height) * static_cast<float>(page->Height()))) - 1);
    return page->AlphaAt(x, y);
}

bool Sprite::IsOpaque() const {
    const auto& page = textures[0];
    // A page still to be read is taken for see-through until it is there: asking would read it now, and pages
    // drawn only under a cover (the screens behind the loading screen) are otherwise never read at all.
    if (!page || placeholder || page->IsTarget() || !page->PixelsReady()) {
        return false;
    }
    if (_opaqueStamp == page->Stamp()) {
        return _opaque;
    }
    // The texels the part covers, edges included: a quad's edge samples its outermost texels.
    const bool opaque = TexelsOpaque(*page, uv);
    _opaqueStamp = page->Stamp();
    _opaque = opaque;
    return opaque;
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
