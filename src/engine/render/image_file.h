#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

/// RGBA8 pixels, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Reads a PNG (or any format the image library knows); empty with an error logged when it cannot.
std::optional<Image> LoadImageFile(const std::string& path);
/// Writes RGBA8 pixels as PNG; false with an error logged when it cannot.
bool WritePng(const std::string& path, const Image& image);

}  // namespace vh
