#include "presentation/catalogue/projectiles_pool.h"

#include <iterator>

#include "base/static_reset.h"
#include "presentation/tools/engine_extension_methods.h"

namespace vh {

void ProjectilesPool::Clear() {
    _projectiles.insert(_projectiles.end(), std::make_move_iterator(_usedProjectiles.begin()),
                        std::make_move_iterator(_usedProjectiles.end()));
    _usedProjectiles.clear();
    // Taken off the register first: a handler that runs while its object goes finds nothing to return it to.
    std::vector<Projectile> projectiles = std::move(_projectiles);
    _projectiles.clear();
    for (Projectile& projectile : projectiles) {
        projectile.ReturnHandler.Disconnect();
        if (Node* object = projectile.Object.Get()) {
            EngineExtensionMethods::Destroy(object);
        }
    }
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    ProjectilesPool::Projectiles().clear();
    ProjectilesPool::UsedProjectiles().clear();
});

}  // namespace

}  // namespace vh
