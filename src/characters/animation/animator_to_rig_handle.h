#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace vh {
class Animator;
}

namespace vh::characters {

class AnimationModelBase;
class BaseAnimationView;

/// Carried beside an animator: reports each state the animator enters and leaves to the animation model of the
/// view on the same node. It binds to that view on the first notification that finds one, and keeps it; until
/// then every notification is reported as an error and dropped, and the next one tries again.
class AnimatorToRigHandle final : public ComponentOf<AnimatorToRigHandle> {
public:
    static constexpr std::string_view kTypeName = "AnimatorToRigHandle";

    AnimatorToRigHandle() = default;
    /// A copy is unbound and listens to nothing until it is attached to its own node's animator.
    AnimatorToRigHandle(const AnimatorToRigHandle& other) : ComponentOf<AnimatorToRigHandle>(other) {}
    AnimatorToRigHandle& operator=(const AnimatorToRigHandle&) = delete;

    /// The handle on the animator's node, added when there is none, listening to that animator.
    static AnimatorToRigHandle& On(Animator& animator);

    void OnStateEnter(int32_t nameHash);
    void OnStateExit(int32_t nameHash);
    [[nodiscard]] bool Initialized() const { return _initialized; }

private:
    void Listen(Animator& animator);
    /// True once bound; otherwise tries to bind now.
    bool Bind();
    /// The bound view's model; null before binding or once the model is gone.
    [[nodiscard]] std::shared_ptr<AnimationModelBase> BoundModel();

    bool _initialized = false;
    Ref<BaseAnimationView> _view;
    ScopedConnection _entered;
    ScopedConnection _exited;
    bool _listening = false;
};

}  // namespace vh::characters
