#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/reflection.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace vh {

/// The baked variants of every atlas page; they share one layout, so a sprite's rectangle is valid in each.
enum class SpriteVariant : uint8_t {
    Normal,
    Grey,        ///< desaturated: locked, unavailable
    Silhouette,  ///< one flat colour from the alpha: shadows, outlines, unknown heroes
};
VH_ENUM(SpriteVariant, Normal, Grey, Silhouette);

/// Nine-slice borders in sprite pixels (1x), measured in from each edge.
struct SliceBorders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    [[nodiscard]] constexpr bool Any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
    friend constexpr bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

/// One picture in an atlas: the page textures, the rectangle it occupies, its size and pivot.
///
/// Sizes are in 1x pixels whatever density was loaded; `density` says how many texels a pixel has (1 or 2). In the
/// world a sprite measures `size / kPixelsPerUnit` units.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100.0f;

    std::string name;
    std::string page;
    std::array<TextureHandle, 3> textures;  ///< indexed by SpriteVariant; a missing variant falls back to Normal
    Rect uv;  ///< of the part on the sheet (`content`), in 0..1 texture space, v down from the top of the sheet
    /// The part of the sprite's rectangle that holds pixels, 0..1 from its bottom left: the whole of it unless the
    /// baker trimmed transparent borders off. Drawers that place the sprite's full rectangle draw only this part.
    Rect content{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 size{0.0f};   ///< in 1x pixels
    glm::vec2 pivot{0.5f};  ///< 0..1 from the bottom left
    SliceBorders borders;   ///< in 1x pixels
    float density = 1.0f;
    bool placeholder = false;  ///< drawn in place of a missing sprite

    // What IsOpaque found, for the page content of this stamp (0: not looked yet).
    mutable uint64_t _opaqueStamp = 0;
    mutable bool _opaque = false;

    [[nodiscard]] const TextureHandle& Texture(SpriteVariant variant = SpriteVariant::Normal) const {
        const auto& chosen = textures[static_cast<std::size_t>(variant)];
        return chosen ? chosen : textures[0];
    }
    [[nodiscard]] glm::vec2 WorldSize() const { return size / kPixelsPerUnit; }
    [[nodiscard]] bool Trimmed() const { return content != Rect{0.0f, 0.0f, 1.0f, 1.0f}; }
    /// Alpha 0..1 at a point of the sprite given in 0..1 from its bottom left, read from the baked page; 0 outside
    /// the sprite and in its trimmed borders.
    [[nodiscard]] float AlphaAt(glm::vec2 local) const;
    /// Whether every pixel of its part of the page is fully opaque, worked out from the page once per change of
    /// its content; false while the page's pixels are still to be read.
    [[nodiscard]] bool IsOpaque() const;
    /// `BlendMode::Opaque` in place of `Alpha` for an opaque sprite; any other mode as it is.
    [[nodiscard]] BlendMode BlendFor(BlendMode blend) const {
        return blend == BlendMode::Alpha && IsOpaque() ? BlendMode::Opaque : blend;
    }

    /// A sprite showing a whole texture (a render target, a loaded picture), one texel a pixel.
    static std::shared_ptr<const Sprite> WholeTexture(std::string name, TextureHandle texture,
                                                      glm::vec2 pivot = {0.5f, 0.5f});
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace vh
