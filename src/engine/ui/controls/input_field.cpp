#include "engine/ui/controls/input_field.h"

#include "engine/ui/ui_input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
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
}

void InputField::MoveCaretToEnd() {
    _caret = CountCodePoints(_text);
}

void InputField::Select() {
    if (!IsInteractable()) {
        return;
    }
    if (UiSystem* system = UiSystem::Of(GetWorld())) {
        system->SetSelected(&GetNode());
    }
    MoveCaretToEnd();
    if (!_selected) {
        _selected = true;
        onSelect();
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    Select();
}

void InputField::OnTextInput(const UiInput& input) {
    if (!_selected) {
        return;
    }
    bool changed = false;
    if (input.backspacePressed && _caret > 0) {
        const std::size_t from = ByteOffset(_text, _caret - 1);
        _text.erase(from, ByteOffset(_text, _caret) - from);
        --_caret;
        changed = true;
    }
    // Typed text goes in character by character, so a limit cuts between characters, never inside one.
    std::size_t start = 0;
    while (start < input.text.size()) {
        std::size_t end = start + 1;
        while (end < input.text.size() && IsContinuation(input.text[end])) {
            ++end;
        }
        if (_characterLimit > 0 && CountCodePoints(_text) >= static_cast<std::size_t>(_characterLimit)) {
            break;
        }
        _text.insert(ByteOffset(_text, _caret), input.text.substr(start, end - start));
        ++_caret;
        changed = true;
        start = end;
    }
    if (changed) {
        onValueChanged(_text);
    }
    if (input.returnPressed) {
        if (UiSystem* system = UiSystem::Of(GetWorld())) {
            system->SetSelected(nullptr);  // Tells OnDeselect, which ends the edit.
        }
    }
}

void InputField::OnDeselect() {
    if (!_selected) {
        return;
    }
    _selected = false;
    onEndEdit(_text);
}

}  // namespace vh
