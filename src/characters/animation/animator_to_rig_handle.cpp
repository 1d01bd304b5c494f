/*
 * Forwards an animator's state changes to the animation model on the same node. On finds or adds
 * the handle and connects it; from then on each signal goes through BoundModel, which binds if
 * needed and takes a shared_ptr from the view, so the model outlives the call even if a callback
 * releases its owner.
 */
#include "characters/animation/animator_to_rig_handle.h"

#include "base/logging/log.h"
#include "characters/animation/animation_model_base.h"
#include "characters/animation/base_animation_view.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace vh::characters {

AnimatorToRigHandle& AnimatorToRigHandle::On(Animator& animator) {
    Node& node = animator.GetNode();
    AnimatorToRigHandle* handle = node.GetComponent<AnimatorToRigHandle>();
    if (handle == nullptr) {
        handle = &node.AddComponent<AnimatorToRigHandle>();
    }
    handle->Listen(animator);
    return *handle;
}

void AnimatorToRigHandle::Listen(Animator& animator) {
    // A second connection would report each state twice, so repeated calls to On change nothing.
    if (_listening) {
        return;
    }
    _listening = true;
    _entered = animator.StateEntered.Connect(*this, [this](int32_t hash) { OnStateEnter(hash); });
    _exited = animator.StateExited.Connect(*this, [this](int32_t hash) { OnStateExit(hash); });
}

bool AnimatorToRigHandle::Bind() {
    if (_initialized) {
        return true;
    }
    BaseAnimationView* view = GetNode().GetComponent<BaseAnimationView>();
    // A view without a model does not count as bound; binding then is retried at the next state
    // change.
    if (view != nullptr && view->Model() != nullptr) {
        _view = view;
        _initialized = true;
        return true;
    }
    Log::Error("The {} component is missing on {}", "BaseAnimationView", GetNode().Path());
    return false;
}

void AnimatorToRigHandle::OnStateEnter(int32_t nameHash) {
    if (const std::shared_ptr<AnimationModelBase> model = BoundModel()) {
        model->OnStateEnter(nameHash);
    }
}

void AnimatorToRigHandle::OnStateExit(int32_t nameHash) {
    if (const std::shared_ptr<AnimationModelBase> model = BoundModel()) {
        model->OnStateExit(nameHash);
    }
}

// Bind stays true after the view has gone, so the view is checked again here, without an error.
std::shared_ptr<AnimationModelBase> AnimatorToRigHandle::BoundModel() {
    if (!Bind()) {
        return nullptr;
    }
    // The model goes with its unit; a notification after that finds nobody and is dropped.
    BaseAnimationView* view = _view.Get();
    return view != nullptr ? view->Model() : nullptr;
}

}  // namespace vh::characters
