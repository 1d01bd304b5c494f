#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"

namespace vh {

/// A one-line text entry. A tap selects it and puts the caret at the end; typed text goes in at the caret;
/// Return, or a press elsewhere, ends the edit.
class InputField final : public ComponentOf<InputField, Selectable>,
                         public PointerClickHandler,
                         public TextInputHandler,
                         public DeselectHandler {
public:
    UiEvent<> onSelect;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& Text() const { return _text; }
    /// Sets the text; the caret stays within it.
    void SetText(std::string text);
    /// The caret as a count of characters (code points) from the start.
    [[nodiscard]] std::size_t Caret() const { return _caret; }
    void MoveCaretToEnd();
    [[nodiscard]] bool IsSelected() const { return _selected; }
    /// Selects the field as a tap does.
    void Select();

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextInput(const InputState& input) override;
    void OnDeselect() override;

    void Start() override { ShowText(); }

private:
    /// Shows the text in the caption, with the caret while the field is selected.
    void ShowText();

    std::string _text;
    int _characterLimit = 0;  // 0: no limit
    Ref<Label> _caption;      // where the text shows
    VH_FIELDS_DERIVED(InputField, Selectable, _text, _characterLimit, _caption);

    std::size_t _caret = 0;
    bool _selected = false;
};

}  // namespace vh
