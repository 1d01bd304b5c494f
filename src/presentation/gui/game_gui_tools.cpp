#include "presentation/gui/game_gui_tools.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_hooks.h"
#include "engine/ui/alpha_group.h"

namespace vh {

Tween GameGUITools::ShakePosition(Node& transform) {
    Tween::KillAll(transform, true);
    return NodeTweens::ShakePosition(transform, 0.8f, NodeTweens::ShakeSettings{glm::vec3(10.0f, 10.0f, 0.0f), 50.0f, 50.0f, true});
}

Tween GameGUITools::AlphaAppearance(AlphaGroup& group, float duration) {
    // The group's own fades are the element's tweens too: a second appearance restarts from nothing.
    Tween::KillAll(group.GetNode(), true);
    Tween::KillAll(group, true);
    group.SetAlpha(0.0f);
    return FadeTo(group, 1.0f, duration);
}

}  // namespace vh
