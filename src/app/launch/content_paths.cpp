/*
 * Finds the content folders by resolving the program's own path and probing for an installation
 * beside it, and otherwise falls back to paths fixed at compile time.
 */
#include "app/launch/content_paths.h"

#include <filesystem>
#include <system_error>

namespace vh {

ContentPaths ContentPaths::Locate(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::canonical("/proc/self/exe", error);
    if (error && argv0) {
        program = fs::absolute(argv0, error);
    }
    const fs::path installed = program.parent_path().parent_path() / "share" / "varnhold";
    // Only the assets folder decides; the atlas and scene paths follow from it.
    if (!program.empty() && fs::is_directory(installed / "assets", error)) {
        return {(installed / "assets").string(), (installed / "assets" / "atlas").string(),
                (installed / "test_scene").string()};
    }
    return {VH_SOURCE_DIR "/assets", VH_BAKED_ART_DIR, VH_SOURCE_DIR "/tests/scene"};
}

}  // namespace vh
