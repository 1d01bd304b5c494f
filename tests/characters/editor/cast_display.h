#pragma once

#include <string>

#include "engine/render/atlas_loader.h"
#include "engine/render/display.h"
#include "engine/render/sprite_library.h"

namespace vh::characters::test {

/// The shipped content folder.
inline std::string Assets() { return std::string(VH_SOURCE_DIR) + "/assets"; }

/// A hidden display of the given size with the cast's baked atlases loaded at 2x, for the tests that shoot figures.
/// The caller owns it.
inline Display* OpenCastDisplay(glm::ivec2 size) {
    DisplayOptions options;
    options.visible = false;
    options.size = size;
    Display* display = Display::Open(options).release();
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), VH_BAKED_ART_DIR, 2);
    return display;
}

}  // namespace vh::characters::test
