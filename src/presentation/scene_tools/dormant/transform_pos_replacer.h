#pragma once

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"

namespace vh {

class Node;

/// A scene-building aid run by hand: copies the placement (world position, world rotation, local scale) of one
/// object, or of its children, onto another, so a reworked layout can take over an old one's places.
class TransformPosReplacer final : public ComponentOf<TransformPosReplacer> {
public:
    /// What a template's fields would give: copy from `srce`, onto `dest`.
    void SetTransforms(Node& srce, Node& dest);

    /// _srce onto _dest.
    void SimpleReplace();
    /// Child i of _srce onto child i of _dest; _dest needs at least as many children.
    void RootReplace();
    /// Each child of _srce onto the child of _dest of the same name, where there is one.
    void RootReplaceByName();
    /// Child i onto child i, then each child j of those onto child j of its match: two levels by index.
    void ReplaceDeep();

private:
    static void CopyPlacement(const Node& from, Node& to);

    Ref<Node> _srce;
    Ref<Node> _dest;
    VH_FIELDS(TransformPosReplacer, _srce, _dest);
    VH_METHODS(TransformPosReplacer, SimpleReplace, RootReplace, RootReplaceByName, ReplaceDeep);
};

}  // namespace vh
