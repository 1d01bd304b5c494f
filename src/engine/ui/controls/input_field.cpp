/*
 * Edits a UTF-8 string from typed input and shows it in a label. The caret counts code points
 * while the string is edited by byte, so edits convert through ByteOffset first. Typing takes
 * effect only while _selected is set, from Select to OnDeselect; Return ends the edit by clearing
 * the UI system's selection. The caret is drawn as part of the caption, so ShowText must follow a
 * change to text, caret or selection.
 */
#include "engine/ui/controls/input_field.h"

#include <SDL.h>

#include "engine/input/input_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace vh {

VH_REGISTER_COMPONENT(InputField);

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += IsContinuation(byte) ? 0 : 1;
    }
    return count;
}

// The byte offset of the code point at `index`, or the text's size past the end.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only lead bytes count: in "aéb" the é takes bytes 1 and 2, so index 2 gives byte 3.
        if (!IsContinuation(text[i])) {
            if (seen == index) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

}  // namespace

void InputField::SetText(std::string text) {
    _text = std::move(text);
    _caret = std::min(_caret, CountCodePoints(_text));
    ShowText();
}

void InputField::ShowText() {
    Label* caption = _caption.Get();
    if (!caption) {
        return;
    }
    // The caret mark goes into a copy, so _text and the events never contain it.
    std::string shown = _text;
    if (_selected) {
        shown.insert(ByteOffset(shown, _caret), "|");
    }
    caption->SetText(std::move(shown));
}

void InputField::MoveCaretToEnd() {
    _caret = CountCodePoints(_text);
    ShowText();
}

void InputField::Select() {
    if (!IsInteractable()) {
        return;
    }
    if (UiSystem* system = UiSystem::Of(GetWorld())) {
        system->SetSelected(&GetNode());
    }
    MoveCaretToEnd();
    // MoveCaretToEnd ran with _selected still false, so the caption is shown again here. Selecting
    // a selected field only moves the caret and raises no second onSelect.
    if (!_selected) {
        _selected = true;
        ShowText();
        onSelect();
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    Select();
}

void InputField::OnTextInput(const InputState& input) {
    if (!_selected) {
        return;
    }
    const std::string& text = input.Text();
    bool changed = false;
    // Backspace comes before the typed text, so it removes a character that was there before this
    // call.
    if (input.KeyPressed(SDLK_BACKSPACE) && _caret > 0) {
        const std::size_t from = ByteOffset(_text, _caret - 1);
        _text.erase(from, ByteOffset(_text, _caret) - from);
        --_caret;
        changed = true;
    }
    // Typed text goes in character by character, so a limit cuts between characters, never inside one.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start + 1;
        while (end < text.size() && IsContinuation(text[end])) {
            ++end;
        }
        // Counted again for each character: with a limit of 3 and "ab" held, typing "xyz" adds x
        // and drops the rest.
        if (_characterLimit > 0 && CountCodePoints(_text) >= static_cast<std::size_t>(_characterLimit)) {
            break;
        }
        _text.insert(ByteOffset(_text, _caret), text.substr(start, end - start));
        ++_caret;
        changed = true;
        start = end;
    }
    if (changed) {
        ShowText();
        onValueChanged(_text);
    }
    if ((input.KeyPressed(SDLK_RETURN) || input.KeyPressed(SDLK_KP_ENTER))) {
        if (UiSystem* system = UiSystem::Of(GetWorld())) {
            system->SetSelected(nullptr);  // Tells OnDeselect, which ends the edit.
        }
    }
}

void InputField::OnDeselect() {
    if (!_selected) {
        return;
    }
    // Cleared first, so ShowText leaves the caret out and a repeated call returns early.
    _selected = false;
    ShowText();
    onEndEdit(_text);
}

}  // namespace vh
