/*
 * Works out what a node's surroundings impose on it: alpha, input, interactability and clipping.
 * Each query starts at the node itself and climbs through its parents when asked, with nothing
 * cached, so a changed group or mask counts from the next query on.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(AlphaGroup);
VH_REGISTER_COMPONENT(RectMask);

float Graphic::EffectiveAlpha() const {
    return _color.a * AlphaGroup::AlphaAt(GetNode());
}

std::optional<UiRect> Graphic::ClipRect() const {
    return RectMask::ClipAt(GetNode());
}

namespace {
// Walks the enabled groups from a node upwards, stopping after one that ignores its parents.
template <typename Fn>
void ForEachGroup(const Node& node, Fn&& fn) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto* group = at->GetComponent<AlphaGroup>();
        if (group && group->Enabled()) {
            // The group's own say is taken before its ignore flag is looked at, so a group that
            // ignores its parents still applies to what is below it.
            if (!fn(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}
}  // namespace

float AlphaGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const AlphaGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool AlphaGroup::TakesInputAt(const Node& node) {
    bool takes = true;
    ForEachGroup(node, [&](const AlphaGroup& group) {
        // One refusal settles the answer, so returning it ends the walk; a later group could
        // otherwise overwrite it.
        takes = group.TakesInput();
        return takes;
    });
    return takes;
}

bool AlphaGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    ForEachGroup(node, [&](const AlphaGroup& group) {
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

std::optional<UiRect> RectMask::ClipAt(const Node& node) {
    std::optional<UiRect> clip;
    for (const Node* at = &node; at; at = at->Parent()) {
        auto* mask = at->GetComponent<RectMask>();
        auto* rect = at->GetComponent<RectTransform>();
        if (mask && mask->Enabled() && rect) {
            const UiRect area = rect->ScreenRect();
            // An empty optional means no mask so far, so the first mask found is taken whole and
            // each further one can only narrow it.
            clip = clip ? clip->Intersect(area) : area;
        }
    }
    return clip;
}

bool RectMask::PassesAt(const Node& node, glm::vec2 screen) {
    for (const Node* at = &node; at; at = at->Parent()) {
        auto* mask = at->GetComponent<RectMask>();
        auto* rect = at->GetComponent<RectTransform>();
        if (mask && mask->Enabled() && rect && !rect->ContainsScreenPoint(screen)) {
            return false;
        }
    }
    return true;
}

}  // namespace vh
