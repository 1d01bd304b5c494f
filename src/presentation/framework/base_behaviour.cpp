/*
 * Finds a behaviour's node on the first request and answers later ones from the kept reference.
 */
#include "presentation/framework/base_behaviour.h"

#include "engine/scene/node.h"

namespace vh {

Node* BaseBehaviour::transform() {
    if (!_transformIsCached) {
        _cachedTransform = Ref<Node>(GetNode());
        _transformIsCached = true;
    }
    return _cachedTransform.Get();
}

}  // namespace vh
