#pragma once

#include <string>
#include <string_view>

#include "balance/localization/token.h"
#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/text/text_auto_size.h"

namespace vh {

/// Fills a label from a localization key; the owning screen refreshes it with its texts.
class AutoLocalization final : public ComponentOf<AutoLocalization, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "AutoLocalization";
    /// Once: takes the first self-sizing text and the first label of its object or active descendants for the
    /// fields left empty.
    void Init();
    /// The key's text in the current language: the token when it is not `none`, else the string key; with
    /// neither the text stays.
    void UpdateLocalization();
    void SetText(const std::string& text);

    void SetToken(Token token) { _token = token; }
    void SetStringToken(std::string key) { _stringToken = std::move(key); }

private:
    /// The first T on this object or below it whose objects are switched on from here down.
    template <typename T>
    [[nodiscard]] T* FirstShown() const;

    Ref<Label> _text;
    Ref<TextAutoSize> _textAutoSize;
    Token _token = Token::none;
    std::string _stringToken;
    VH_FIELDS(AutoLocalization, _text, _textAutoSize, _token, _stringToken);

    bool _isInitialized = false;
};

}  // namespace vh
