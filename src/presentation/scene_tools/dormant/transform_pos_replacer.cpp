/*
 * Copies placements between two node trees, pairing children by index or by name. Source and
 * target come from SetTransforms or the reflected fields, and both must be set before a replace
 * method runs.
 */
#include "presentation/scene_tools/dormant/transform_pos_replacer.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(TransformPosReplacer);

void TransformPosReplacer::CopyPlacement(const Node& from, Node& to) {
    to.SetWorldPosition(from.WorldPosition());
    to.SetWorldRotation(from.WorldRotation());
    // Unlike position and rotation, scale is copied as the local value, so the sizes match only
    // where both parents have the same world scale.
    to.SetLocalScale(from.LocalScale());
}

void TransformPosReplacer::SetTransforms(Node& srce, Node& dest) {
    _srce = Ref<Node>(srce);
    _dest = Ref<Node>(dest);
}

void TransformPosReplacer::SimpleReplace() {
    CopyPlacement(*_srce, *_dest);
}

void TransformPosReplacer::RootReplace() {
    for (std::size_t i = 0; i < _srce->ChildCount(); ++i) {
        CopyPlacement(_srce->Child(i), _dest->Child(i));
    }
}

void TransformPosReplacer::RootReplaceByName() {
    for (std::size_t i = 0; i < _srce->ChildCount(); ++i) {
        const Node& from = _srce->Child(i);
        if (Node* to = _dest->FindChild(from.Name())) {
            CopyPlacement(from, *to);
        }
    }
}

void TransformPosReplacer::ReplaceDeep() {
    for (std::size_t i = 0; i < _srce->ChildCount(); ++i) {
        const Node& from = _srce->Child(i);
        Node& to = _dest->Child(i);
        // The parent is placed before its children, because moving it afterwards would carry them
        // away from their copied places.
        CopyPlacement(from, to);
        for (std::size_t j = 0; j < from.ChildCount(); ++j) {
            CopyPlacement(from.Child(j), to.Child(j));
        }
    }
}

}  // namespace vh
