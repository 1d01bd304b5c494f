#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vh::bake {

/// What the baker reads from one SVG source before rasterising it.
struct SpriteSource {
    std::string name;  ///< the file's stem
    std::filesystem::path path;
    double width = 0.0;  ///< intrinsic size in 1x pixels
    double height = 0.0;
    double pivotX = 0.5;  ///< 0..1 from the bottom left
    double pivotY = 0.5;
    double slice[4] = {0, 0, 0, 0};  ///< nine-slice borders in 1x pixels: left, bottom, right, top
};

/// The outcome of baking one page: files written and every problem met, each naming its file (and line when known).
struct BakeResult {
    std::vector<std::string> errors;
    int sprites = 0;
    bool written = false;
};

/// Bakes every `*.svg` directly inside `sourceDir` into atlas pages named after `page` in `outDir`: for each
/// density (1x, 2x) a picture and its grey and silhouette variants, plus one manifest `<page>.json`. A damaged source
/// is left out and reported; the rest of the page still bakes.
BakeResult BakePage(const std::string& page, const std::filesystem::path& sourceDir,
                    const std::filesystem::path& outDir);

/// Reads the size and the sprite attributes of one source (`data-pivot="x y"`, `data-slice="l b r t"` on the root
/// element); false with an error when the file is not sound.
bool ReadSource(const std::filesystem::path& path, SpriteSource& out, std::string& error);

}  // namespace vh::bake
