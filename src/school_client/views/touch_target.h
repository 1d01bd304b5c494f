#pragma once

#include <algorithm>
#include <string_view>

#include "base/ref.h"
#include "core/framework/model_base.h"
#include "engine/scene/node.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/framework/touchable.h"

namespace vh {

/// The touchable area of a room or unit view: its collider's object carries it, and it names the view that takes
/// the touch and the model behind it.
class TouchTarget final : public ComponentOf<TouchTarget, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TouchTarget";

    Ref<ModelBase> Model;
    ITouchable* Touchable = nullptr;
    float _parentScale = 1.0f;
    float _minScale = 0.5f;
    float _maxScale = 1.0f;

    /// Remembers the parent's scale, against which the target keeps its own touch size.
    void Init() {
        Node* node = transform();
        if (node != nullptr && node->Parent() != nullptr) {
            _parentScale = node->Parent()->LocalScale().x;
        }
    }

    /// Scales the target so that it keeps its width on the screen, within the bounds.
    void SetScale(float scale) {
        Node* node = transform();
        if (node == nullptr || _parentScale == 0.0f) {
            return;
        }
        const float s = std::clamp(scale / _parentScale, _minScale, _maxScale);
        node->SetLocalScale({s, s, 1.0f});
    }
};

}  // namespace vh
