#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texel_opacity.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {
namespace {

/// The share of a sprite's height, from its bottom, whose every texel is opaque (a hill below its ridge, a house
/// below its roof), less a row for the band's edge, which samples the row above; 0 while the page is still to be
/// read. Worked out once per page content.
float OpaqueBottom(const Sprite& sprite) {
    const TextureHandle& page = sprite.textures[0];
    if (!page || sprite.placeholder || page->IsTarget() || !page->PixelsReady() || sprite.uv.height <= 0.0f) {
        return 0.0f;
    }
    struct Known {
        const Texture* page = nullptr;
        uint64_t stamp = 0;
        float share = 0.0f;
    };
    static std::unordered_map<const Sprite*, Known> known;
    Known& entry = known[&sprite];
    if (entry.page == page.get() && entry.stamp == page->Stamp()) {
        return entry.share;
    }
    // Rows of the page, v down: the sprite's bottom is the last of its rows.
    const auto height = static_cast<float>(page->Height());
    const int top = static_cast<int>(std::floor(sprite.uv.y * height));
    const int bottom = static_cast<int>(std::ceil((sprite.uv.y + sprite.uv.height) * height));
    const float rowShare = 1.0f / static_cast<float>(std::max(bottom - top, 1));
    int opaqueRows = 0;
    while (opaqueRows < bottom - top) {
        const float rowTop = static_cast<float>(bottom - opaqueRows - 1) / height;
        if (!TexelsOpaque(*page, {sprite.uv.x, rowTop, sprite.uv.width, 1.0f / height * 0.5f})) {
            break;
        }
        ++opaqueRows;
    }
    entry = {page.get(), page->Stamp(), static_cast<float>(std::max(opaqueRows - 1, 0)) * rowShare};
    return entry.share;
}

/// A quad's corners (bottom left, bottom right, top right, top left) cut across at `share` of its height.
WorldVertex Between(const WorldVertex& low, const WorldVertex& high, float share) {
    return {low.position + (high.position - low.position) * share, low.color, low.uv + (high.uv - low.uv) * share};
}

}  // namespace

VH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSpriteName(std::string name) {
    _sprite = std::move(name);
}

void SpriteRenderer::SetSprite(SpriteHandle sprite) {
    _sprite = sprite ? sprite->name : std::string();
    _resolved = std::move(sprite);
    _resolvedName = _sprite;
}

const SpriteHandle& SpriteRenderer::GetSprite() const {
    if (_resolvedName != _sprite || (!_resolved && !_sprite.empty())) {
        _resolved = _sprite.empty() ? nullptr : SpriteLibrary::Instance().Get(_sprite);
        _resolvedName = _sprite;
    }
    return _resolved;
}

glm::vec2 SpriteRenderer::DrawnSize() const {
    if (_size.x > 0.0f || _size.y > 0.0f) {
        return _size;
    }
    const auto& sprite = GetSprite();
    return sprite ? sprite->WorldSize() : glm::vec2(0.0f);
}

void SpriteRenderer::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
}

int SpriteRenderer::SortingLayer() const {
    if (_layerIndex < 0 || _layerName != _sortingLayer) {
        _layerIndex = SortingLayers::Index(_sortingLayer);
        _layerName = _sortingLayer;
    }
    return _layerIndex;
}

bool SpriteRenderer::IsVisible() const {
    return ActiveAndEnabled() && GetSprite() && _color.a > 0.0f;
}

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    const auto& sprite = GetSprite();
    const glm::vec2 size = DrawnSize();
    const glm::vec2 low = -(sprite ? sprite->pivot : glm::vec2(0.5f)) * size;
    const Node& node = GetNode();
    return {node.TransformPoint({low, 0.0f}), node.TransformPoint({low.x + size.x, low.y, 0.0f}),
            node.TransformPoint({low + size, 0.0f}), node.TransformPoint({low.x, low.y + size.y, 0.0f})};
}

void SpriteRenderer::Draw(DrawList& list) const {
    const auto& sprite = GetSprite();
    if (!sprite) {
        return;
    }
    const glm::vec2 size = DrawnSize();
    SpriteShape shape;
    shape.origin = -sprite->pivot * size;
    shape.size = size;
    shape.mode = _drawMode;
    shape.fill = _fill;
    shape.fillAmount = _fillAmount;
    shape.fillReversed = _fillReversed;
    std::vector<SpriteMeshVertex> mesh;
    std::vector<uint32_t> indices;
    BuildSpriteMesh(*sprite, shape, mesh, indices);

    const glm::mat4& toWorld = GetNode().LocalToWorld();
    const Color32 color = Color32::From(_color);
    std::vector<WorldVertex> world(mesh.size());
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        world[i] = {glm::vec3(toWorld * glm::vec4(mesh[i].position, 0.0f, 1.0f)), color, mesh[i].uv};
    }
    const TextureHandle& texture = sprite->Texture(_variant);
    const BlendMode blend = sprite->BlendFor(_blend);
    if (_fill == FillMethod::Radial) {
        list.AddWorldTriangles(texture, blend, world, indices);
        return;
    }
    // A see-through picture whose lower part is opaque (most of a hill's or a house's pixels) sends that part
    // apart, without blending, when it is a good share of the picture. Only a quad that goes as it is (no grid
    // against perspective) is cut, so that the two pieces map the picture exactly as the whole did.
    constexpr float kWorthSplitting = 0.25f;
    if (blend == BlendMode::Alpha && _drawMode == SpriteDrawMode::Simple && _fill == FillMethod::None &&
        world.size() == 4 && texture == sprite->textures[0] && color.a == 255 &&
        list.GridSplitFor({world[0].position, world[1].position, world[2].position, world[3].position}) == 1) {
        if (const float share = OpaqueBottom(*sprite); share >= kWorthSplitting) {
            const WorldVertex left = Between(world[0], world[3], share);
            const WorldVertex right = Between(world[1], world[2], share);
            list.AddWorldQuad(texture, BlendMode::Opaque, {world[0], world[1], right, left});
            list.AddWorldQuad(texture, blend, {left, right, world[2], world[3]});
            return;
        }
    }
    // Cells come as quads: each goes through the quad path, which splits it when perspective would bend it.
    for (std::size_t i = 0; i + 3 < world.size(); i += 4) {
        list.AddWorldQuad(texture, blend, {world[i], world[i + 1], world[i + 2], world[i + 3]});
    }
}

}  // namespace vh
