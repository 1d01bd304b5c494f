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
        _textAutoSize = Ref<TextAutoSize>(GetNode().GetComponentInChildren<TextAutoSize>(false));
    }
    if (!_text) {
        _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(false));
    }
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
