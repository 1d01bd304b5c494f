#pragma once

#include <memory>
#include <string>

#include "characters/animation/animation_type.h"

#include <vector>

namespace vh {
class World;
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
    /// Places the cast in rows of `columns` from (0, top), each playing the type; returns the depth the rows take
    /// below `top`, the last row's cell included.
    float Populate(World& world, float top, int columns, AnimationType type);
    /// The spacing of figures, in world units.
    static const float kCell;
    /// A row holding a grown-up or a boss is this many cells tall.
    static const float kTallRow;

private:
    std::shared_ptr<const AnimationInfoObject> _info;
    std::string _figures;
    std::vector<std::shared_ptr<void>> _keep;  // models and dressers live as long as the gallery
};

}  // namespace vh::characters::tools
