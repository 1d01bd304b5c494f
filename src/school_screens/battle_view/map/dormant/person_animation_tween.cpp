/*
 * Flies a node through up to three way points as a chain of tweens. Each call of PlayAnimation
 * takes one step, and the completion callback of the first two moves calls it again. `_step` picks
 * both the way point and the branch, and the last branch fades the image and destroys the node.
 */
#include "school_screens/battle_view/map/dormant/person_animation_tween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component_registry.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(PersonAnimationTween);

void PersonAnimationTween::PlayAnimation() {
    if (_step >= static_cast<int>(_targets.size()) || _step > 2) {
        return;  // fewer than three way points: the figure rests at its last one
    }
    Node* target = _targets[static_cast<std::size_t>(_step)].Get();
    _target = Ref<Node>(target);
    // `_step` moves on before any tween starts, so the completion callback finds the next way
    // point; the local copy keeps the index for the switch. A null way point ends the flight here,
    // since no tween is left to call back.
    const int step = _step++;
    if (target == nullptr) {
        return;
    }
    Node& node = GetNode();
    const glm::vec3 to = target->WorldPosition();
    switch (step) {
        case 0:
            NodeTweens::RotateTo(node, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _stepDuration);
            NodeTweens::ScaleTo(node, node.LocalScale() * 2.0f, _stepDuration);
            NodeTweens::MoveWorld(node, to, _stepDuration).SetEase(Ease::InCubic).OnComplete([this] { PlayAnimation(); });
            break;
        case 1:
            NodeTweens::MoveWorld(node, to, _stepDuration)
                .SetEase(Ease::InCubic)
                .SetDelay(_stepDelay)
                .OnComplete([this] { PlayAnimation(); });
            break;
        default: {
            const float half = _stepDuration / 2.0f;
            // An image found here is kept in `_image`, because the fade callback reads that field
            // on each tick; children are tried before parents.
            if (_image.Get() == nullptr) {
                _image = Ref<UiImage>(node.GetComponentInChildren<UiImage>(true));
            }
            if (_image.Get() == nullptr) {
                _image = Ref<UiImage>(node.GetComponentInParent<UiImage>());
            }
            if (_image.Get() != nullptr) {
                // The fade takes 95% of the half step, so it ends before the scale tween's
                // callback destroys the node: with a duration of 0.5, `half` is 0.25 and the fade
                // 0.2375.
                Tween::Float(*this, 1.0f, 0.0f, half * 0.95f, [this](float alpha) {
                    if (UiImage* faded = _image.Get()) {
                        Color color = faded->GetColor();
                        color.a = alpha;
                        faded->SetColor(color);
                    }
                });
            }
            NodeTweens::ScaleTo(node, node.LocalScale() * 2.5f, half).OnComplete([this] { GetNode().Destroy(); });
            NodeTweens::MoveWorld(node, to, half).SetEase(Ease::InCubic);
            break;
        }
    }
}

}  // namespace vh::battle_view
