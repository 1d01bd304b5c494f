#pragma once

#include <memory>

#include "characters/animation/animation_model_base.h"
#include "presentation/framework/base_view.h"

namespace vh::characters {

/// The view of an animation model on a figure's node: it hands the model the node's animator, whose state entries
/// and exits reach the model through the animator's AnimatorToRigHandle.
class BaseAnimationView : public BaseView<AnimationModelBase> {
public:
    BaseAnimationView() = default;
    /// A copy is unbound: it has no model and forwards nothing.
    BaseAnimationView(const BaseAnimationView& other) : BaseView<AnimationModelBase>(other) {}
    BaseAnimationView& operator=(const BaseAnimationView&) = delete;

    /// Binds the view to its model, and the model to this view.
    void SetModel(std::shared_ptr<AnimationModelBase> model) override;
    /// Gives the model the animator of this node and puts the handle that reports its states beside it.
    virtual void Init();
};

}  // namespace vh::characters
