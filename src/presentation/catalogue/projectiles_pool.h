#pragma once

#include <vector>

#include "base/ref.h"
#include "base/signal.h"

namespace vh {

class Node;

/// The fight's register of projectile objects: free ones, and ones in flight. The current fight shows its shots as
/// effects and puts nothing here, but a finished fight clears whatever the register holds.
class ProjectilesPool final {
public:
    /// A projectile's object and the handler that brings it back to the free list when it switches off.
    struct Projectile {
        Ref<Node> Object;
        Connection ReturnHandler;
    };

    ProjectilesPool() = delete;

    /// The loader's action: there is nothing to prepare before the first fight.
    static void Init() {}
    /// Takes every projectile out of flight, lets go of their return handlers and destroys their objects at the end
    /// of the frame; both lists are empty afterwards.
    static void Clear();

    [[nodiscard]] static std::vector<Projectile>& Projectiles() { return _projectiles; }
    [[nodiscard]] static std::vector<Projectile>& UsedProjectiles() { return _usedProjectiles; }

private:
    static inline std::vector<Projectile> _projectiles;
    static inline std::vector<Projectile> _usedProjectiles;
};

}  // namespace vh
