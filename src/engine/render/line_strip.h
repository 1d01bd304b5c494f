/*
 * Holds the settings of a camera-facing strip and exposes them to the renderer through the
 * Drawable interface. The setters only store values, and Draw derives the geometry afresh on each
 * call, so a change shows the next time the strip is drawn.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

/// A textured strip through points, turned to face the camera: lasers, tethers, trails. Points are in the node's
/// local space unless `worldSpace`; the texture runs along the strip once.
class LineStrip final : public ComponentOf<LineStrip>, public Drawable {
public:
    void SetPoints(std::vector<glm::vec3> points) { _points = std::move(points); }
    [[nodiscard]] const std::vector<glm::vec3>& Points() const { return _points; }
    void SetPoint(std::size_t index, const glm::vec3& point);
    void SetWidth(float width) { _width = width; }
    void SetColor(Color color) { _color = color; }
    void SetWorldSpace(bool world) { _worldSpace = world; }
    void SetSpriteName(std::string name) { _sprite = std::move(name); }
    void SetBlend(BlendMode blend) { _blend = blend; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    void SetOrderInLayer(int order) { _orderInLayer = order; }

    // Drawable
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    // Asks for the same two points as Draw, so a shorter strip is skipped before sorting.
    [[nodiscard]] bool IsVisible() const override { return ActiveAndEnabled() && _points.size() >= 2; }
    [[nodiscard]] int SortingLayer() const override;
    [[nodiscard]] int OrderInLayer() const override { return _orderInLayer; }
    [[nodiscard]] glm::vec3 SortPoint() const override;
    void Draw(DrawList& list) const override;

private:
    std::vector<glm::vec3> _points;
    // Full width in world units, half to each side of the line; the node's scale does not alter
    // it, even for local points.
    float _width = 0.1f;
    Color _color{};
    // When true, the points are used as they stand and do not follow the node.
    bool _worldSpace = false;
    // When empty, the strip is drawn in plain colour without a texture.
    std::string _sprite;
    BlendMode _blend = BlendMode::Alpha;
    // Kept as a name and looked up on each query, so it follows later changes to the layer list.
    std::string _sortingLayer = "Default";
    int _orderInLayer = 0;
    VH_FIELDS(LineStrip, _points, _width, _color, _worldSpace, _sprite, _blend, _sortingLayer, _orderInLayer);
};

}  // namespace vh
