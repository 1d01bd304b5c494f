/*
 * Resolves a sprite by name, shapes it to the node's rectangle and hands the triangles to the
 * painter. The name decides what is drawn, and the handle beside it is only a cache that GetSprite
 * fills on demand. Paint runs BuildMesh for the geometry, then adds the colour, texture and blend
 * mode.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_REGISTER_COMPONENT(UiImage);

void UiImage::SetSpriteName(std::string name) {
    _sprite = std::move(name);
    _resolved.reset();
    _resolvedName.clear();
}

void UiImage::SetSprite(SpriteHandle sprite) {
    // The name is read before the handle is moved away on the next line. A null sprite leaves it
    // empty, which GetSprite answers with nullptr.
    _sprite = sprite ? sprite->name : std::string();
    _resolved = std::move(sprite);
    _resolvedName = _sprite;
}

SpriteHandle UiImage::GetSprite() const {
    if (_sprite.empty()) {
        return nullptr;
    }
    // Comparing the names keeps a handle cached for an earlier name from being returned. A null
    // lookup result is not kept: the next call asks the library again.
    if (!_resolved || _resolvedName != _sprite) {
        _resolved = SpriteLibrary::Instance().Get(_sprite);
        _resolvedName = _sprite;
    }
    return _resolved;
}

void UiImage::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::BuildMesh(std::vector<SpriteMeshVertex>& vertices, std::vector<uint32_t>& indices) const {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const UiRect area = rect->Rect();
    SpriteShape shape;
    shape.origin = area.min;
    shape.size = area.Size();
    shape.mode = _drawMode;
    shape.unitsPerPixel = 1.0f;  // Canvas units are reference pixels, so borders keep their drawn size.
    shape.fill = _fill;
    shape.fillAmount = _fillAmount;
    shape.fillReversed = _fillReversed;
    SpriteHandle sprite = GetSprite();
    if (!sprite) {
        // A plain rectangle: a whole-texture sprite stands in for the maths, drawn without a texture.
        static const Sprite kPlain = [] {
            Sprite plain;
            plain.name = "plain";
            plain.uv = Rect{0.0f, 0.0f, 1.0f, 1.0f};
            plain.size = glm::vec2(1.0f);
            return plain;
        }();
        // Replaces the draw mode set above, while the fill settings are still passed on.
        shape.mode = SpriteDrawMode::Simple;
        BuildSpriteMesh(kPlain, shape, vertices, indices);
        return;
    }
    BuildSpriteMesh(*sprite, shape, vertices, indices);
}

void UiImage::Paint(UiPainter& painter) const {
    // The fill amount counts only with a fill method: at amount 0 an image with FillMethod::None
    // is still drawn.
    if (_color.a <= 0.0f || (_fill != FillMethod::None && _fillAmount <= 0.0f)) {
        return;
    }
    // Every image is painted anew each drawn frame: its buffers are kept between paints.
    thread_local std::vector<SpriteMeshVertex> mesh;
    thread_local std::vector<uint32_t> indices;
    thread_local std::vector<UiVertex> vertices;
    // The buffers are shared by the images painted on this thread. BuildMesh returns without
    // writing when the node has no rectangle, so without clearing, the previous image's triangles
    // would be drawn again.
    mesh.clear();
    indices.clear();
    vertices.clear();
    BuildMesh(mesh, indices);
    for (const SpriteMeshVertex& corner : mesh) {
        // One vertex per mesh corner, in the same order, so the indices from BuildMesh stay valid.
        vertices.push_back(UiVertex{corner.position, GetColor(), corner.uv});
    }
    SpriteHandle sprite = GetSprite();
    static const TextureHandle kNoTexture;
    painter.AddTriangles(sprite ? sprite->Texture(_variant) : kNoTexture,
                         sprite ? sprite->BlendFor(BlendMode::Alpha) : BlendMode::Alpha, vertices, indices);
}

}  // namespace vh
