/*
 * Links an animation model to the figure drawn under the view's node. Init finds that figure and
 * then reports to the model; from then on SetSortingOrder and UpdateScale reach the figure through
 * ThisSkeleton, while SetAnimationController goes through the model's visual table to the animator
 * on the view's own node. With no figure, or no live model, the matching calls quietly do nothing.
 */
#include "characters/animation/rig_animation_view.h"

#include <algorithm>

#include "battle/battle_data.h"
#include "characters/animation/animation_info_object.h"
#include "core/tools/text_case.h"
#include "engine/animation/animator.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh::characters {

VH_REGISTER_COMPONENT(RigAnimationView);

RigAnimationView::RigAnimationView(const RigAnimationView& other)
    : ComponentOf<RigAnimationView, BaseAnimationView>(other),
      _baseUnitScale(other._baseUnitScale),
      _specialUnitScale(other._specialUnitScale) {}

void RigAnimationView::Init() {
    BaseAnimationView::Init();
    // Cleared first, so a repeated Init that finds no figure does not keep the earlier one.
    ThisSkeleton = nullptr;
    for (Node* child : GetNode().Children()) {
        if (Figure* figure = child->GetComponentInChildren<Figure>(true)) {
            ThisSkeleton = figure;
            break;
        }
    }
    // Comes after the search, so OnViewInit can already use ThisSkeleton.
    if (auto model = _model.lock()) {
        model->OnViewInit();
    }
}

void RigAnimationView::SetSortingOrder(int order) {
    if (Figure* skeleton = ThisSkeleton.Get()) {
        skeleton->SetOrderInLayer(order);
    }
}

void RigAnimationView::UpdateScale(float factor, std::string_view visual) {
    // With the default scales and a factor of 2, a boss visual ends at 2 by 2 and another at 12 by
    // 12.
    const glm::vec2 scale = battle::BattleData::IsBossVisual(visual) ? _specialUnitScale : _baseUnitScale;
    if (Figure* skeleton = ThisSkeleton.Get()) {
        // A zero z scale keeps the figure flat; nothing inverts this transform.
        skeleton->GetNode().SetLocalScale({scale.x * factor, scale.y * factor, 0.0f});
    }
}

void RigAnimationView::SetAnimationController(std::string_view visual) {
    auto model = _model.lock();
    if (!model) {
        return;
    }
    const auto& pairs = model->AnimationsInfo->VisualAnimationDataPairs;
    const std::optional<BattleVisual> wanted = EnumParse<BattleVisual>(visual, true);
    auto it = pairs.end();
    // A name that does not parse leaves the iterator at the end and so takes the Default pair
    // below.
    if (wanted) {
        it = std::ranges::find_if(pairs, [&](const AnimationVisualPair& pair) { return pair.Visual == *wanted; });
    }
    if (it == pairs.end()) {
        it = std::ranges::find_if(pairs,
                                  [](const AnimationVisualPair& pair) { return pair.Visual == BattleVisual::Default; });
    }
    if (it == pairs.end()) {
        Log::Error("Animator for visual {} don't found!", visual);
        return;
    }
    if (Animator* animator = GetNode().GetComponent<Animator>()) {
        animator->SetController(it->AnimatorController);
    }
}

}  // namespace vh::characters
