#include "presentation/text/auto_localization.h"

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/text/text_auto_size.h"

namespace vh {

VH_REGISTER_COMPONENT(AutoLocalization);

void AutoLocalization::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (!_textAutoSize) {
        _textAutoSize = Ref<TextAutoSize>(FirstShown<TextAutoSize>());
    }
    if (!_text) {
        _text = Ref<Label>(FirstShown<Label>());
    }
}

template <typename T>
T* AutoLocalization::FirstShown() const {
    // Shown means switched on from here down: a screen refreshes its texts right after hiding itself, so whether
    // the screen itself is showing must not matter, or no text of a hidden screen would ever be found.
    const Node& self = GetNode();
    for (T* candidate : self.GetComponentsInChildren<T>(true)) {
        const Node* node = &candidate->GetNode();
        while (node != &self && node->ActiveSelf()) {
            node = node->Parent();
        }
        if (node == &self) {
            return candidate;
        }
    }
    return nullptr;
}

void AutoLocalization::UpdateLocalization() {
    if (_token != Token::none) {
        SetText(Localization::Localized(_token));
    } else if (!_stringToken.empty()) {
        SetText(Localization::Localized(_stringToken));
    }
}

void AutoLocalization::SetText(const std::string& text) {
    Init();
    if (TextAutoSize* autoSize = _textAutoSize.Get()) {
        autoSize->SetText(text);
    } else if (Label* label = _text.Get()) {
        label->SetText(text);
    }
}

}  // namespace vh
