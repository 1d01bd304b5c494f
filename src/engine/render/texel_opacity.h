#pragma once

#include "engine/render/vertex.h"

namespace vh {

class Texture;

/// Whether every texel of the page that a part (`uv`, 0..1 page space, v down the page) covers, edges included and
/// widened by `margin` texels on every side, is fully opaque. False for an empty part and for a page whose pixels
/// are not all there.
[[nodiscard]] bool TexelsOpaque(const Texture& page, const Rect& uv, int margin = 0);

}  // namespace vh
