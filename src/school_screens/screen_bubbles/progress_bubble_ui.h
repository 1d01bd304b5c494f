#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "school_screens/screen_bubbles/screen_bubble_ui.h"

namespace vh {

/// A small plate over a room or a unit with a text or the time left; it grows with its text.
class ProgressBubbleUI final : public ComponentOf<ProgressBubbleUI, ScreenBubbleUI> {
public:
    static constexpr std::string_view kTypeName = "ProgressBubbleUI";

    ProgressBubbleUI() = default;
    ProgressBubbleUI(const ProgressBubbleUI& other)
        : ComponentOf<ProgressBubbleUI, ScreenBubbleUI>(other),
          _text(other._text),
          _textAutoSize(other._textAutoSize) {}

    /// Shows the object's name until the caller writes its own text.
    void OnShown() override;
    void SetText(const std::string& text);
    [[nodiscard]] std::string Text() const;
    /// The time left, in the game's short duration form.
    void SetLeftTime(float seconds);
    void PushToPool() override;

    // Authored in the template.
    Ref<Label> _text;
    Ref<ContentSizeFitter> _textAutoSize;
    VH_FIELDS_DERIVED(ProgressBubbleUI, ScreenBubbleUI, _text, _textAutoSize);

private:
    void Fit();
};

}  // namespace vh
