#include "characters/animation/animation_model_base.h"

#include <stdexcept>

#include "characters/animation/animation_info_object.h"
#include "characters/animation/base_animation_view.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_hash.h"
#include "base/logging/log.h"
#include "engine/scene/node.h"

namespace vh::characters {

const int32_t AnimationModelBase::GoNextParam = StateHash(kGoNext);

AnimationModelBase::AnimationModelBase(std::shared_ptr<const AnimationInfoObject> info)
    : AnimationsInfo(std::move(info)) {}

void AnimationModelBase::SetView(BaseAnimationView* view) {
    _view = view;
}

BaseAnimationView* AnimationModelBase::InitView(Node& parent, std::function<void(BaseAnimationView&)> onCreated,
                                                const BaseAnimationView* prefab) {
    (void)onCreated;
    (void)prefab;
    BaseAnimationView& view = AddView(parent);
    _view = &view;
    return &view;
}

BaseAnimationView& AnimationModelBase::AddView(Node& parent) {
    throw std::logic_error("AnimationModelBase: no view kind to add on " + parent.Path());
}

void AnimationModelBase::SetCurrentDirection(Direction direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    if (_view) {
        UpdateDirection();
    }
}

void AnimationModelBase::OnViewInit() {
    UpdateDirection();
}

void AnimationModelBase::Play(AnimationType type, std::function<void()> onComplete) {
    if (!Animator || !Animator->GetNode().ActiveInHierarchy()) {
        return;
    }
    const int32_t hash = AnimationsInfo->GetNameHash(type);
    Animator->Play(hash);
    LastPlayed = type;
    StateCompleted = std::move(onComplete);
    PlayAnim(type);
}

void AnimationModelBase::PlayAnimForUI(AnimationType type) {
    if (Animator) {
        Animator->Play(AnimationsInfo->GetNameHash(type));
    }
}

void AnimationModelBase::OnStateEnter(int32_t nameHash) {
    Log::Info("Empty method! {} is playing on {}", nameHash, _view ? _view->GetNode().Name() : std::string("none"));
}

void AnimationModelBase::OnStateExit(int32_t nameHash) {
    const AnimationType type = AnimationsInfo->GetAnimationType(nameHash);
    if (Animator) {
        Animator->SetBool(GoNextParam, false);
    }
    AnimCompleted(type);
    // The callback belongs to the play that asked for it: leaving the state a play interrupts (Drag, when Landing
    // is asked for) must not run the callback of the state still to come.
    if (type == LastPlayed) {
        OnStateComplete(type);
    }
}

void AnimationModelBase::OnStateComplete(AnimationType) {
    // Taken off before the call, so a callback stored while it runs is cleared as well, as it would be after.
    std::function<void()> callback = std::move(StateCompleted);
    StateCompleted = nullptr;
    if (callback) {
        callback();
    }
    StateCompleted = nullptr;
}

bool AnimationModelBase::HasTransition(AnimationType type) {
    return type == AnimationType::Getup || type == AnimationType::Landing;
}

}  // namespace vh::characters
