#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "characters/skins/unit_skin.h"

namespace vh {
class Node;
}

namespace vh::characters {

class AnimationInfoObject;

/// The skins test scene: every player skin, then every enemy skin a row lower, each on the Kid figure of its gender
/// in rows, idling, for a look at them all at once.
class UnitSkinsTest final {
public:
    UnitSkinsTest(Node& root, std::shared_ptr<const AnimationInfoObject> info, glm::vec2 offset,
                  int maxUnitsInRow = 6);

    /// Lays the figures out from the root's origin; returns the y of the last row.
    float Start();
    /// Spawns one figure at a position and returns its world position.
    glm::vec3 SpawnUnit(const UnitSkin& skin, glm::vec3 position);
    [[nodiscard]] int Spawned() const { return _spawned; }

private:
    glm::vec3 Next(glm::vec3 spawned);

    Node& _root;
    std::shared_ptr<const AnimationInfoObject> _info;
    glm::vec2 _offset;
    int _maxUnitsInRow;
    int _spawnedInRow = 0;
    int _spawned = 0;
};

}  // namespace vh::characters
