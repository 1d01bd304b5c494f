#pragma once

#include <memory>

#include "characters/animation/animation_model_base.h"
#include "engine/scene/component.h"

namespace vh::characters {

/// The view of an animation model on a figure's node: it hands the model the node's animator and forwards the
/// animator's state entries and exits to it.
class BaseAnimationView : public Component {
public:
    BaseAnimationView() = default;
    /// A copy is unbound: it has no model and forwards nothing.
    BaseAnimationView(const BaseAnimationView& other) : Component(other) {}
    BaseAnimationView& operator=(const BaseAnimationView&) = delete;

    /// Binds the view to its model and returns the model's view.
    BaseAnimationView* SetModel(const std::shared_ptr<AnimationModelBase>& model);
    [[nodiscard]] std::shared_ptr<AnimationModelBase> Model() const { return _model.lock(); }
    /// Gives the model the animator of this node and starts forwarding its notifications.
    virtual void Init();

protected:
    std::weak_ptr<AnimationModelBase> _model;
    ScopedConnection _entered;
    ScopedConnection _exited;
};

}  // namespace vh::characters
