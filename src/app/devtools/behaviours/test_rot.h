#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace vh {

/// A developer's pointer: every frame it turns about the screen's depth axis so that its right side points at its
/// target.
class testRot final : public ComponentOf<testRot> {
public:
    static constexpr std::string_view kTypeName = "testRot";
    static constexpr float kRadToDeg = 57.29578f;

    void SetTarget(Node* target) { _target = Ref<Node>(target); }
    /// Turns towards the target now; nothing without one.
    void Aim();
    void Update(const FrameTime& time) override;

private:
    Ref<Node> _target;
    VH_FIELDS(testRot, _target);
};

}  // namespace vh
