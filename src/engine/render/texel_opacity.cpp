/*
 * Scans the alpha bytes of one part of a page and stops at the first that is not 255.
 */
#include "engine/render/texel_opacity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace vh {

bool TexelsOpaque(const Texture& page, const Rect& uv, int margin) {
    const std::vector<uint8_t>& pixels = page.Pixels();
    const int width = page.Width();
    const int height = page.Height();
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Rounding outwards takes in partly covered texels: 10.5 to 30.5 becomes [10, 31), and a
    // margin of 1 makes it [9, 32). The clamp keeps the margin on the page.
    const int left = std::clamp(static_cast<int>(std::floor(uv.x * w)) - margin, 0, width);
    const int right = std::clamp(static_cast<int>(std::ceil((uv.x + uv.width) * w)) + margin, 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(uv.y * h)) - margin, 0, height);
    const int bottom = std::clamp(static_cast<int>(std::ceil((uv.y + uv.height) * h)) + margin, 0, height);
    // The size check must come before the loop, which walks the buffer by raw pointer.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 || left >= right ||
        top >= bottom) {
        return false;
    }
    for (int y = top; y < bottom; ++y) {
        const uint8_t* alpha = pixels.data() + (static_cast<std::size_t>(y) * width + left) * 4 + 3;
        for (int x = left; x < right; ++x, alpha += 4) {
            if (*alpha != 255) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vh
