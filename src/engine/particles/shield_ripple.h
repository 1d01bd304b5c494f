#pragma once

#include <glm/glm.hpp>

#include <span>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace vh {

/// Rings that spread out from where a shield was hit and fade as they grow.
class ShieldRipple final : public ComponentOf<ShieldRipple>, public Drawable {
public:
    struct Ring {
        glm::vec3 center{0.0f};  // world space
        float size = 1.0f;       // the ring's final width in world units
        float age = 0.0f;
    };

    /// Starts a ring at a world point that grows to the given width.
    void Show(glm::vec3 worldPoint, float size);
    [[nodiscard]] std::span<const Ring> Rings() const { return _rings; }
    /// A ring's width now, easing out to its final size.
    [[nodiscard]] float WidthOf(const Ring& ring) const;
    [[nodiscard]] float AlphaOf(const Ring& ring) const;

    /// Ages the rings by the given scaled seconds; those past the duration go.
    void Advance(float seconds);

    // Drawable
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    [[nodiscard]] bool IsVisible() const override { return ActiveAndEnabled() && !_rings.empty(); }
    [[nodiscard]] int SortingLayer() const override;
    [[nodiscard]] int OrderInLayer() const override { return _orderInLayer; }
    void Draw(DrawList& list) const override;

private:
    std::string _sprite = "ring";
    float _duration = 0.4f;
    glm::vec4 _color{1.0f};
    std::string _sortingLayer = "Default";
    int _orderInLayer = 0;
    VH_FIELDS(ShieldRipple, _sprite, _duration, _color, _sortingLayer, _orderInLayer);

    std::vector<Ring> _rings;
};

}  // namespace vh
