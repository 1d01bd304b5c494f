/*
 * Waits from Start on for the loading-finished signal, then drops the connection and destroys the
 * node it sits on.
 */
#include "presentation/scene_tools/destroy_after_loading_end.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/scenes/game_loading_events.h"
#include "presentation/tools/engine_extension_methods.h"

namespace vh {

VH_REGISTER_COMPONENT(DestroyAfterLoadingEnd);
VH_REGISTER_COMPONENT(CharAvatarContainer);

void DestroyAfterLoadingEnd::Start() {
    _loadingFinished = GameLoadingEvents::GameLoadingFinished.Connect(*this, [this] { OnLoadingFinished(); });
}

void DestroyAfterLoadingEnd::OnLoadingFinished() {
    // Disconnecting first means that a second raise of the signal cannot ask for the destruction
    // again.
    _loadingFinished.Disconnect();
    EngineExtensionMethods::Destroy(&GetNode());
}

}  // namespace vh
