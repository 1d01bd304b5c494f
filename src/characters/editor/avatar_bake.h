#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/editor/unit_skin_editor.h"

namespace vh {
class Display;
class World;
}  // namespace vh

namespace vh::characters {

class AnimationInfoObject;

/// The avatar bake as the build runs it: the skin tool's batch over the skins the balance uses, then the portraits
/// the enemy cards ask for, shot by a snapshot camera and written as PNGs.
class AvatarBake final {
public:
    struct Result {
        bool ok = false;
        std::string failedSkin;
        std::size_t written = 0;
    };

    /// The pictures cards show that the queue of used visuals leaves out: every other player skin (the random
    /// students' looks, which school units wear and their cards show), then the pictures cards ask for by a
    /// prototype's picture name that no skin carries: the generic monster in the first monster skin, and each boss
    /// in its own look.
    [[nodiscard]] static std::vector<ExtraPortrait> Extras(const AnimationInfoObject& info,
                                                           const std::vector<std::string>& visuals);
    /// Runs the batch to its end at 1/60 s frames. Without a snapshot camera it stops at the first skin.
    [[nodiscard]] static Result Run(Display* display, World& world, const std::shared_ptr<AnimationInfoObject>& info,
                                    const std::string& dataDir, const std::string& outDir, bool withCamera);
};

}  // namespace vh::characters
