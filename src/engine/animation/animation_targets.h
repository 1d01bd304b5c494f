#pragma once

#include <glm/glm.hpp>

namespace vh {

/// Implemented by components whose alpha clips and tweens may key (images, sprite renderers, alpha groups).
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// Implemented by components whose colour (RGBA, 0..1) clips and tweens may key.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    [[nodiscard]] virtual glm::vec4 ColorRgba() const = 0;
    virtual void SetColorRgba(glm::vec4 color) = 0;
};

}  // namespace vh
