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

/// How a page is laid out.
struct BakeOptions {
    /// Cut the fully transparent border off every sprite without nine-slice borders; the manifest records what was
    /// cut, so the sprite keeps its size and pivot. Worth it for figure parts, which are drawn with wide margins.
    bool trim = false;
    /// The largest sheet side at 1x (twice that at 2x); sprites that do not fit spill onto further sheets.
    int maxSheetSide = 2048;
};

/// The outcome of baking one page: files written and every problem met, each naming its file (and line when known).
struct BakeResult {
    std::vector<std::string> errors;
    int sprites = 0;
    int sheets = 0;
    long long texels1x = 0;  ///< the sheets' area at 1x, all sheets together
    bool written = false;
};

/// Bakes every `*.svg` directly inside the source folders into one page named `page` in `outDir`: one manifest
/// `<page>.json` and, for each sheet and density (1x, 2x), a picture (`<page>@2x.png`; sheets after the first are
/// `<page>.<n>@...`); the game makes the grey and silhouette variants from it as it reads it. Sheets are packed
/// tight, not to powers of two, and each sprite's edge pixels are repeated into the gap round it, so linear filtering
/// at an edge of a stretched sprite reads the sprite's own colour. A damaged source, or a name met twice, is left
/// out and reported; the rest of the page still bakes.
BakeResult BakePage(const std::string& page, const std::vector<std::filesystem::path>& sourceDirs,
                    const std::filesystem::path& outDir, const BakeOptions& options = {});

/// Reads the size and the sprite attributes of one source (`data-pivot="x y"`, `data-slice="l b r t"` on the root
/// element); false with an error when the file is not sound.
bool ReadSource(const std::filesystem::path& path, SpriteSource& out, std::string& error);

}  // namespace vh::bake
