#pragma once

#include <string>
#include <vector>

#include "characters/animation/animation_info_object.h"
#include "characters/skins/unit_skins_container.h"

namespace vh::characters {

/// Checks the shipped looks against the figures: each fault is one line naming the skin or rig. Runs in a test
/// over the shipped content.
class SkinContentCheck final {
public:
    SkinContentCheck(const AnimationInfoObject& info, const UnitSkinsContainer& skins) : _info(info), _skins(skins) {}

    /// Every problem found; empty when the content holds. `visuals` are the skin names the unit prototypes ask for.
    [[nodiscard]] std::vector<std::string> Run(const std::vector<std::string>& visuals) const;

private:
    void CheckParts(std::vector<std::string>& problems) const;
    void CheckMasks(std::vector<std::string>& problems) const;
    void CheckHashesAndNames(std::vector<std::string>& problems) const;
    void CheckCompositions(std::vector<std::string>& problems) const;
    void CheckClips(std::vector<std::string>& problems) const;

    const AnimationInfoObject& _info;
    const UnitSkinsContainer& _skins;
};

}  // namespace vh::characters
