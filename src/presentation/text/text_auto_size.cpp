/*
 * Measures a label's text, adds insets and an offset, limits the result and writes it to a target
 * rectangle. SetText refits at once, while enabling the component only raises a flag that the next
 * LateUpdate clears with one refit. Without a label or a target the refit does nothing.
 */
#include "presentation/text/text_auto_size.h"

#include <cmath>
#include <limits>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(TextAutoSize);

namespace {

// Rounds up to a multiple of two: 41.2 gives 42, and 42 stays 42.
float CeilEven(float value) {
    return std::ceil(value / 2.0f) * 2.0f;
}

}  // namespace

void TextAutoSize::Bind(Label* label, RectTransform* target) {
    _text = Ref<Label>(label);
    _targetRect = Ref<RectTransform>(target);
}

std::string TextAutoSize::Text() const {
    const Label* label = _text.Get();
    return label ? label->Text() : std::string{};
}

void TextAutoSize::SetText(std::string text) {
    if (Label* label = _text.Get()) {
        label->SetText(std::move(text));
    }
    UpdateSize();
}

glm::vec2 TextAutoSize::GetBackSize(const Label& label) const {
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    glm::vec2 bounds{kUnbounded};
    // Each axis is bounded on its own: a maximum of (300, 0) measures within 300 by infinity.
    if (_maxSize != glm::vec2(0.0f)) {
        bounds = {_maxSize.x > 0.0f ? _maxSize.x : kUnbounded, _maxSize.y > 0.0f ? _maxSize.y : kUnbounded};
    }
    const glm::vec2 size = Measure ? Measure(label, bounds) : label.PreferredSizeWithin(bounds);
    return {CeilEven(size.x), CeilEven(size.y)};
}

void TextAutoSize::UpdateSize() {
    Label* label = _text.Get();
    RectTransform* target = _targetRect.Get();
    if (!label || !target) {
        return;
    }
    glm::vec2 size = GetBackSize(*label);
    if (label->GetNode().Parent() == &target->GetNode()) {
        // The label sits inset in its plate: the plate keeps those insets round the text.
        if (const auto* labelRect = label->GetNode().GetComponent<RectTransform>()) {
            size.x += std::abs(labelRect->OffsetMin().x) + std::abs(labelRect->OffsetMax().x);
        }
    }
    size += _offset;
    // The limits apply last, so they bound the finished plate, insets and offset included. A limit
    // of zero or less is off. The maximum is tested first: with 200, a size of 230 becomes 200
    // whatever the minimum.
    for (int axis = 0; axis < 2; ++axis) {
        if (_maxSize[axis] > 0.0f && size[axis] > _maxSize[axis]) {
            size[axis] = _maxSize[axis];
        } else if (_minSize[axis] > 0.0f && size[axis] < _minSize[axis]) {
            size[axis] = _minSize[axis];
        }
    }
    target->SetSize(size);
}

void TextAutoSize::LateUpdate(const FrameTime& /*time*/) {
    if (_isEnable) {
        _isEnable = false;
        UpdateSize();
    }
}

}  // namespace vh
