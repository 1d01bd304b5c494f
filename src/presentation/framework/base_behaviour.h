#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"

namespace vh {

class Node;

/// The base of every scene behaviour of the game: views, screens, widgets, animation components and managers. It
/// caches its object's transform, and its hooks are called by the behaviour's owner, never by the engine, so the game
/// decides the order in which its parts advance.
class BaseBehaviour : public ComponentKind<BaseBehaviour> {
public:
    BaseBehaviour() = default;
    /// A copy caches nothing: the transform it would find is its own object's.
    BaseBehaviour(const BaseBehaviour& other) : ComponentKind<BaseBehaviour>(other) {}
    BaseBehaviour& operator=(const BaseBehaviour&) = delete;

    /// The object's transform, looked up once and kept. Only a behaviour on an object has one.
    [[nodiscard]] Node* transform();

    virtual void StartMe() {}
    virtual void UpdateMe(float /*deltaTime*/) {}
    virtual void FixedUpdateMe(float /*fixedTime*/) {}
    virtual void LateUpdateMe() {}

private:
    Ref<Node> _cachedTransform;
    bool _transformIsCached = false;
};

}  // namespace vh
