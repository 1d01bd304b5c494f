#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"
#include "engine/ui/graphic.h"

namespace vh {

/// A sprite drawn over its rectangle: stretched whole or nine-sliced, tinted, optionally cut by a fill (bars,
/// timers). Without a sprite it draws a plain rectangle of its colour; a colour of alpha 0 draws nothing but still
/// takes touches.
class UiImage final : public ComponentOf<UiImage, Graphic> {
public:
    /// The sprite by name; a missing name draws the placeholder (logged once).
    void SetSpriteName(std::string name);
    [[nodiscard]] const std::string& SpriteName() const { return _sprite; }
    void SetSprite(SpriteHandle sprite);
    /// The sprite in use, or nullptr for a plain rectangle.
    [[nodiscard]] SpriteHandle GetSprite() const;

    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    void SetVariant(SpriteVariant variant) { _variant = variant; }
    void SetFill(FillMethod fill, bool reversed = false) {
        _fill = fill;
        _fillReversed = reversed;
    }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// The geometry in the node's space, for drawing and tests.
    void BuildMesh(std::vector<SpriteMeshVertex>& vertices, std::vector<uint32_t>& indices) const;

    void Paint(UiPainter& painter) const override;

private:
    std::string _sprite;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    SpriteVariant _variant = SpriteVariant::Normal;
    FillMethod _fill = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _fillReversed = false;
    VH_FIELDS_DERIVED(UiImage, Graphic, _sprite, _drawMode, _variant, _fill, _fillAmount, _fillReversed);

    mutable SpriteHandle _resolved;
    mutable std::string _resolvedName;
};

}  // namespace vh
