/*
 * Gives a leader's figure its boss skeleton and plays its idle, win and loss clips. Init builds
 * the animation model the other two methods need; when it returns early, or has not run, they do
 * nothing.
 */
#include "school_screens/battle_view/units/leader_view.h"

#include "base/logging/debug.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "engine/figures/figure.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LeaderView);

void LeaderView::Init(std::string_view visual, Direction facing) {
    const auto info = GameResources::Me().AnimationInfo();
    Node* body = _skeleton.Get();
    if (!info || body == nullptr) {
        return;
    }
    _animation = std::make_shared<characters::LeaderRigAnimationModel>(info);
    characters::RigAnimationView* rig = body->GetComponent<characters::RigAnimationView>();
    // A rig view already on the body is reused, so the model makes one just for a body that lacks
    // it.
    if (rig == nullptr) {
        rig = &_animation->InitView(*body);
    }
    rig->SetModel(_animation);
    rig->Init();
    // The skeleton data goes in before the scale, the direction and the idle clip, so those steps
    // work on the boss's figure and not on the template's.
    if (auto data = info->GetBossSkeletonDataAsset(visual)) {
        if (Figure* figure = _animation->Skeleton()) {
            figure->SetData(std::move(data));
        }
    } else {
        Debug::LogError("Leader skeleton is null");
    }
    rig->UpdateScale(1.0f, visual);
    _animation->SetCurrentDirection(facing);
    _animation->UpdateDirection();
    _animation->PlayAnimation(characters::AnimationType::Idle);
}

void LeaderView::PlayWin() {
    if (_animation != nullptr) {
        _animation->PlayAnimation(characters::AnimationType::BattleArenaVictory);
    }
}

void LeaderView::PlayLose() {
    if (_animation != nullptr) {
        _animation->PlayAnimation(characters::AnimationType::BattleArenaLoose);
    }
}

}  // namespace vh::battle_view
