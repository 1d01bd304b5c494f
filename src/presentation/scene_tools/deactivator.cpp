/*
 * Registers three components that act on their own node as it is created or started; the
 * destroying one acts only if its flag is still set when Awake runs.
 */
#include "presentation/scene_tools/deactivator.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(Deactivator);
VH_REGISTER_COMPONENT(HideOnCreate);
VH_REGISTER_COMPONENT(DestroyOnCreate);

void Deactivator::Awake() {
    GetNode().SetActive(false);
}

void Deactivator::Start() {
    GetNode().SetActive(false);
}

void HideOnCreate::Awake() {
    GetNode().SetActive(false);
}

void DestroyOnCreate::Awake() {
    if (_enabled) {
        GetNode().Destroy();
    }
}

}  // namespace vh
