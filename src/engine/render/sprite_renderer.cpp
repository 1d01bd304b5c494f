/*
 * Draws one sprite in the world from state that is set by name. The sprite and layer names are
 * what counts; the handle and layer index found from them are caches, checked against the name
 * they were found for on each read. Draw builds a mesh in the node's local plane, moves it into
 * world space and hands it to the draw list.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSpriteName(std::string name) {
    _sprite = std::move(name);
}

void SpriteRenderer::SetSprite(SpriteHandle sprite) {
    _sprite = sprite ? sprite->name : std::string();
    _resolved = std::move(sprite);
    // Recording the name with the handle makes GetSprite keep this handle rather than look the
    // name up in the library.
    _resolvedName = _sprite;
}

const SpriteHandle& SpriteRenderer::GetSprite() const {
    // A null handle is a settled answer only for an empty name; with a name set, the lookup is
    // tried again on each call until it gives a handle.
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
    // -1 stands for never looked up; comparing names also catches a layer name written straight
    // into the field.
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
    // The pivot is a fraction of the size, so the node's position falls on it: pivot (0.5, 0.5)
    // and size (2, 1) put the low corner at (-1, -0.5).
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
    // Every sprite is drawn anew each frame: its buffers are kept between draws rather than allocated each time.
    thread_local std::vector<SpriteMeshVertex> mesh;
    thread_local std::vector<uint32_t> indices;
    thread_local std::vector<WorldVertex> world;
    // BuildSpriteMesh appends, so without clearing, the last sprite's triangles would be drawn
    // again; clearing keeps the capacity.
    mesh.clear();
    indices.clear();
    BuildSpriteMesh(*sprite, shape, mesh, indices);

    const glm::mat4& toWorld = GetNode().LocalToWorld();
    const Color32 color = Color32::From(_color);
    world.resize(mesh.size());
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        world[i] = {glm::vec3(toWorld * glm::vec4(mesh[i].position, 0.0f, 1.0f)), color, mesh[i].uv};
    }
    const TextureHandle& texture = sprite->Texture(_variant);
    const BlendMode blend = sprite->BlendFor(_blend);
    // Only the other fills yield vertices in groups of four, so a radial mesh has to go out with
    // its indices.
    if (_fill == FillMethod::Radial) {
        list.AddWorldTriangles(texture, blend, world, indices);
        return;
    }
    // Cells come as quads: each goes through the quad path, which splits it when perspective would bend it.
    for (std::size_t i = 0; i + 3 < world.size(); i += 4) {
        list.AddWorldQuad(texture, blend, {world[i], world[i + 1], world[i + 2], world[i + 3]});
    }
}

}  // namespace vh
