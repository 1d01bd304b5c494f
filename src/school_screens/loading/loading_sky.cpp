/*
 * Paints a three-colour vertical gradient over the node's rectangle in a single call, with the
 * colours multiplied by the graphic's own tint.
 */
#include "school_screens/loading/loading_sky.h"

#include <algorithm>
#include <array>

#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_REGISTER_COMPONENT(LoadingSky);

void LoadingSky::Paint(UiPainter& painter) const {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect || _color.a <= 0.0f) {
        return;
    }
    const UiRect area = rect->Rect();
    const Color tint = GetColor();
    const auto tinted = [&tint](const glm::vec4& c) {
        return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    };
    // Node space counts y up: the top edge is the rectangle's max.
    const float split = area.max.y - std::clamp(_middleAt, 0.0f, 1.0f) * (area.max.y - area.min.y);
    const std::array<UiVertex, 6> vertices{{
        {{area.min.x, area.min.y}, tinted(_bottom), {}},
        {{area.max.x, area.min.y}, tinted(_bottom), {}},
        {{area.max.x, split}, tinted(_middle), {}},
        {{area.min.x, split}, tinted(_middle), {}},
        {{area.max.x, area.max.y}, tinted(_top), {}},
        {{area.min.x, area.max.y}, tinted(_top), {}},
    }};
    // Two triangles make the lower band and two the upper. Both bands use vertices 2 and 3, so
    // they meet without a seam.
    static constexpr std::array<uint32_t, 12> kBands{0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    static const TextureHandle kNoTexture;
    painter.AddTriangles(kNoTexture, BlendMode::Alpha, vertices, kBands);
}

}  // namespace vh
