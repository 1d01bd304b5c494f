#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/component.h"

namespace vh {

/// Draws one sprite on its node's plane (local x right, y up), in the world, sorted with the other renderers.
/// The drawn size is the sprite's own (100 px a unit) unless set; quads are double-sided.
class SpriteRenderer final : public ComponentOf<SpriteRenderer>, public Drawable {
public:
    /// The sprite by its name; a missing name draws the placeholder (and is logged once).
    void SetSpriteName(std::string name);
    [[nodiscard]] const std::string& SpriteName() const { return _sprite; }
    void SetSprite(SpriteHandle sprite);
    [[nodiscard]] const SpriteHandle& GetSprite() const;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetVariant(SpriteVariant variant) { _variant = variant; }
    [[nodiscard]] SpriteVariant Variant() const { return _variant; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The drawn size in world units; zero means the sprite's own size.
    void SetSize(glm::vec2 size) { _size = size; }
    [[nodiscard]] glm::vec2 DrawnSize() const;
    void SetFill(FillMethod fill, float amount, bool reversed = false) {
        _fill = fill;
        _fillAmount = amount;
        _fillReversed = reversed;
    }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetSortingLayerName(std::string name);
    void SetOrderInLayer(int order) { _orderInLayer = order; }

    // Drawable
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    [[nodiscard]] bool IsVisible() const override;
    [[nodiscard]] int SortingLayer() const override;
    [[nodiscard]] int OrderInLayer() const override { return _orderInLayer; }
    void Draw(DrawList& list) const override;

    /// The drawn rectangle's four corners in world space (bottom left, bottom right, top right, top left).
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;

private:
    std::string _sprite;
    Color _color{};
    std::string _sortingLayer = "Default";
    int _orderInLayer = 0;
    SpriteVariant _variant = SpriteVariant::Normal;
    BlendMode _blend = BlendMode::Alpha;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{0.0f};
    FillMethod _fill = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _fillReversed = false;
    VH_FIELDS(SpriteRenderer, _sprite, _color, _sortingLayer, _orderInLayer, _variant, _blend, _drawMode, _size, _fill,
              _fillAmount, _fillReversed);

    mutable SpriteHandle _resolved;
    mutable std::string _resolvedName;
    mutable int _layerIndex = -1;
    mutable std::string _layerName;
};

}  // namespace vh
