#include "characters/animation/base_animation_view.h"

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
    model->Animator = animator;
    if (animator == nullptr) {
        return;
    }
    // The model goes with its unit; a notification after that finds nobody and is dropped.
    _entered = animator->StateEntered.Connect(*this, [this](int32_t hash) {
        if (auto bound = _model.lock()) {
            bound->OnStateEnter(hash);
        }
    });
    _exited = animator->StateExited.Connect(*this, [this](int32_t hash) {
        if (auto bound = _model.lock()) {
            bound->OnStateExit(hash);
        }
    });
}

}  // namespace vh::characters
