#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "engine/render/sprite_library.h"
#include "engine/render/texel_opacity.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_REGISTER_COMPONENT(UiImage);

namespace {

/// The middle cell of a nine-slice sprite, in page uv (v down the page).
Rect MiddleUv(const Sprite& sprite) {
    const float left = sprite.borders.left / sprite.size.x;
    const float right = 1.0f - sprite.borders.right / sprite.size.x;
    const float top = sprite.borders.top / sprite.size.y;
    const float bottom = 1.0f - sprite.borders.bottom / sprite.size.y;
    return {sprite.uv.x + left * sprite.uv.width, sprite.uv.y + top * sprite.uv.height,
            (right - left) * sprite.uv.width, (bottom - top) * sprite.uv.height};
}

/// Whether every texel that the middle cell of a nine-slice sprite samples is opaque: a window's frame or a
/// button has see-through corners, but its middle, most of what it covers, can be drawn without blending. Worked
/// out once per page content; a page still to be read counts as see-through until something else reads it.
bool MiddleIsOpaque(const Sprite& sprite) {
    const TextureHandle& page = sprite.textures[0];
    if (!page || sprite.placeholder || page->IsTarget() || !page->PixelsReady() || sprite.size.x <= 0.0f ||
        sprite.size.y <= 0.0f) {
        return false;
    }
    struct Known {
        const Texture* page = nullptr;
        uint64_t stamp = 0;
        bool opaque = false;
    };
    static std::unordered_map<const Sprite*, Known> known;
    Known& entry = known[&sprite];
    if (entry.page == page.get() && entry.stamp == page->Stamp()) {
        return entry.opaque;
    }
    // One texel more on every side: the cell's edges sample their neighbours too.
    const bool opaque = TexelsOpaque(*page, MiddleUv(sprite), 1);
    entry = {page.get(), page->Stamp(), opaque};
    return opaque;
}

/// The least area, in the canvas's units, of a middle worth its own batch: every piece sent apart breaks the
/// batch it would have joined, and a button's middle saves less in blending than the extra call costs.
constexpr float kLeastSolidArea = 256.0f * 256.0f;

/// Whether a quad of the mesh (four corners from `first`) samples only the middle cell.
bool InMiddle(const std::vector<SpriteMeshVertex>& mesh, uint32_t first, const Rect& middle) {
    constexpr float kSlack = 1e-5f;
    for (uint32_t i = first; i < first + 4; ++i) {
        const glm::vec2 uv = mesh[i].uv;
        if (uv.x < middle.x - kSlack || uv.x > middle.x + middle.width + kSlack || uv.y < middle.y - kSlack ||
            uv.y > middle.y + middle.height + kSlack) {
            return false;
        }
    }
    return true;
}

}  // namespace

void UiImage::SetSpriteName(std::string name) {
    _sprite = std::move(name);
    _resolved.reset();
    _resolvedName.clear();
}

void UiImage::SetSprite(SpriteHandle sprite) {
    _sprite = sprite ? sprite->name : std::string();
    _resolved = std::move(sprite);
    _resolvedName = _sprite;
}

SpriteHandle UiImage::GetSprite() const {
    if (_sprite.empty()) {
        return nullptr;
    }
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
        shape.mode = SpriteDrawMode::Simple;
        BuildSpriteMesh(kPlain, shape, vertices, indices);
        return;
    }
    BuildSpriteMesh(*sprite, shape, vertices, indices);
}

void UiImage::Paint(UiPainter& painter) const {
    if (_color.a <= 0.0f || (_fill != FillMethod::None && _fillAmount <= 0.0f)) {
        return;
    }
    // Every image is painted anew each drawn frame: its buffers are kept between paints.
    thread_local std::vector<SpriteMeshVertex> mesh;
    thread_local std::vector<uint32_t> indices;
    thread_local std::vector<UiVertex> vertices;
    mesh.clear();
    indices.clear();
    vertices.clear();
    BuildMesh(mesh, indices);
    for (const SpriteMeshVertex& corner : mesh) {
        vertices.push_back(UiVertex{corner.position, GetColor(), corner.uv});
    }
    SpriteHandle sprite = GetSprite();
    static const TextureHandle kNoTexture;
    const BlendMode blend = sprite ? sprite->BlendFor(BlendMode::Alpha) : BlendMode::Alpha;
    // A large nine-slice picture whose middle is opaque sends its middle apart, without blending; the cells the
    // mesh builder emits are quads of four corners and six indices each, one of them the middle.
    if (sprite && blend == BlendMode::Alpha && _drawMode == SpriteDrawMode::Sliced && _fill == FillMethod::None &&
        sprite->borders.Any() && sprite->Texture(_variant) == sprite->textures[0] &&
        indices.size() == mesh.size() / 4 * 6 && MiddleIsOpaque(*sprite)) {
        const Rect middle = MiddleUv(*sprite);
        const auto isSolid = [&](std::size_t quad) {
            const uint32_t first = indices[quad * 6];
            const glm::vec2 extent = mesh[first + 2].position - mesh[first].position;
            return std::abs(extent.x * extent.y) >= kLeastSolidArea && InMiddle(mesh, first, middle);
        };
        const std::size_t quads = indices.size() / 6;
        std::size_t solid = 0;
        while (solid < quads && !isSolid(solid)) {
            ++solid;
        }
        if (solid < quads) {
            thread_local std::vector<uint32_t> rest;
            rest.clear();
            for (std::size_t quad = 0; quad < quads; ++quad) {
                if (quad != solid) {
                    rest.insert(rest.end(), indices.begin() + static_cast<std::ptrdiff_t>(quad * 6),
                                indices.begin() + static_cast<std::ptrdiff_t>(quad * 6 + 6));
                }
            }
            const std::span<const uint32_t> middleCell(indices.data() + solid * 6, 6);
            painter.AddTriangles(sprite->Texture(_variant), BlendMode::Opaque, vertices, middleCell);
            if (!rest.empty()) {
                painter.AddTriangles(sprite->Texture(_variant), BlendMode::Alpha, vertices, rest);
            }
            return;
        }
    }
    painter.AddTriangles(sprite ? sprite->Texture(_variant) : kNoTexture, blend, vertices, indices);
}

}  // namespace vh
