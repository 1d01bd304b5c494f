#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// Resizes a background rectangle to the text it holds, so that a caption's plate grows with its language.
class TextAutoSize final : public ComponentOf<TextAutoSize, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TextAutoSize";
    /// How a label's text is measured within bounds (infinite for none); the label's own layout unless replaced.
    static inline std::function<glm::vec2(const Label&, glm::vec2 bounds)> Measure;

    [[nodiscard]] std::string Text() const;
    /// Writes the text and fits the target to it at once.
    void SetText(std::string text);

    /// The label's size for its text, each side rounded up to an even number; measured within `_maxSize` when
    /// that is not zero.
    [[nodiscard]] glm::vec2 GetBackSize(const Label& label) const;
    /// Fits the target rectangle to the text plus the offset, within the bounds.
    void UpdateSize();

    void Bind(Label* label, RectTransform* target);
    void SetOffset(glm::vec2 offset) { _offset = offset; }
    void SetBounds(glm::vec2 minSize, glm::vec2 maxSize) {
        _minSize = minSize;
        _maxSize = maxSize;
    }
    [[nodiscard]] Label* GetLabel() const { return _text.Get(); }

    void OnEnable() override { _isEnable = true; }
    void LateUpdate(const FrameTime& time) override;

private:
    Ref<Label> _text;
    Ref<RectTransform> _targetRect;
    glm::vec2 _offset{0.0f};
    glm::vec2 _minSize{0.0f};
    glm::vec2 _maxSize{0.0f};
    VH_FIELDS(TextAutoSize, _text, _targetRect, _offset, _minSize, _maxSize);

    bool _isEnable = false;
};

}  // namespace vh
