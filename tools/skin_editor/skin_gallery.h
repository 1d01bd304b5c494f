#pragma once

#include <memory>
#include <string>

#include "characters/animation/animation_type.h"

namespace vh {
class Display;
}

namespace vh::characters {
class AnimationInfoObject;
}

namespace vh::characters::tools {

/// The cast on its own figures through the game's routing and composition: students, heroes, the monster,
/// bosses with an enemy skin and as leaders, teachers in their default skin.
class SkinGallery final {
public:
    SkinGallery(std::shared_ptr<const AnimationInfoObject> info, std::string figuresFolder);
    /// Runs the figures for the given seconds at 1/60 s frames, then writes one PNG.
    bool Shoot(Display& display, const std::string& path, double seconds, AnimationType type);

private:
    std::shared_ptr<const AnimationInfoObject> _info;
    std::string _figures;
};

}  // namespace vh::characters::tools
