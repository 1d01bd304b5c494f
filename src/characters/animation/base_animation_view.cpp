/*
 * Joins a view, its model and the node's animator; SetModel comes before Init, which does nothing
 * without a live model.
 */
#include "characters/animation/base_animation_view.h"

#include "characters/animation/animator_to_rig_handle.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace vh::characters {

void BaseAnimationView::SetModel(std::shared_ptr<AnimationModelBase> model) {
    model->_view = this;
    BaseView<AnimationModelBase>::SetModel(std::move(model));
}

void BaseAnimationView::Init() {
    auto model = _model.lock();
    if (!model) {
        return;
    }
    vh::Animator* animator = GetNode().GetComponent<vh::Animator>();
    // Stored even when null: the model's Play then returns without doing anything.
    model->Animator = animator;
    if (animator == nullptr) {
        return;
    }
    AnimatorToRigHandle::On(*animator);
}

}  // namespace vh::characters
