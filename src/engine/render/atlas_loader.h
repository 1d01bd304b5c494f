#pragma once

#include <glm/glm.hpp>

#include <string>

namespace vh {

class SpriteLibrary;

/// Loads the baked atlas pages (a manifest `<page>.json` beside its pictures `<page>@<d>x.png`) into the sprite
/// library; the grey and silhouette variants are made from the pictures as they are read. Problems the baker met are in the manifest and are logged here, so they reach the game's error
/// report; a page that cannot be read is one error, and the other pages still load.
class AtlasLoader final {
public:
    /// The density to load for a screen: 2x on large or dense screens, where 1x pictures would look soft.
    [[nodiscard]] static int ChooseDensity(glm::ivec2 screenSize, float dpi);

    /// Loads one page at a density (the other baked one if that is missing). Returns the number of sprites added.
    static int LoadPage(SpriteLibrary& library, const std::string& directory, const std::string& page, int density);
    /// Loads every page in a directory. Returns the number of sprites added.
    static int LoadAll(SpriteLibrary& library, const std::string& directory, int density);
};

}  // namespace vh
