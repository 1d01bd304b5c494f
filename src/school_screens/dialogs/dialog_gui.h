#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "balance/localization/token.h"
#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"

namespace vh {

enum class DialogButtonColor : int32_t { Regular = 0, Red = 1 };
VH_ENUM(DialogButtonColor, Regular, Red);

/// An option button of a dialog, regular or red.
class DialogButton final : public ComponentOf<DialogButton, BaseButton> {
public:
    void SetColor(DialogButtonColor color);
    /// The caption label on the button or below it.
    void SetCaption(const std::string& text);
    [[nodiscard]] std::string Caption() const;

    std::string _regularSprite;
    std::string _redSprite;
    VH_FIELDS_DERIVED(DialogButton, BaseButton, _regularSprite, _redSprite);
};

/// The game's message box: a title, a content text and option buttons. The registered instance is a template:
/// every use opens a fresh copy under the Main scene's root, and an option closes and destroys the copy.
class DialogGUI final : public ComponentOf<DialogGUI, BaseWindow> {
public:
    using Option = std::pair<std::string, std::function<void()>>;
    using TokenOption = std::pair<Token, std::function<void()>>;

    /// The copies open now.
    [[nodiscard]] static std::vector<DialogGUI*> OpenedDialogs();

    DialogGUI() { _updatable = true; }
    DialogGUI(const DialogGUI& other);

    DialogGUI& Open() override;
    DialogGUI& Open(const std::string& title, const std::string& content, const std::vector<Option>& buttons);
    DialogGUI& Open(const std::string& content, const std::vector<Option>& buttons) {
        return Open(std::string(), content, buttons);
    }
    /// The token forms localize the title, the content and every option's token, then open as the text forms do.
    DialogGUI& Open(Token title, Token content, const std::vector<TokenOption>& buttons);
    DialogGUI& Open(Token content, const std::vector<TokenOption>& buttons) {
        return Open(Token::empty, content, buttons);
    }
    DialogGUI& SetTitle(const std::string& text);
    DialogGUI& SetTitle(Token token);
    DialogGUI& SetContent(const std::string& text);
    DialogGUI& SetContent(Token token);
    DialogGUI& HideTitle();
    /// An option whose press closes and destroys the dialog first, then runs the callback.
    DialogGUI& AddOption(const std::string& option, std::function<void()> callback,
                         DialogButtonColor color = DialogButtonColor::Regular);
    DialogGUI& AddOption(Token option, std::function<void()> callback,
                         DialogButtonColor color = DialogButtonColor::Regular);
    DialogGUI& AddOptionYes(std::function<void()> callback);
    DialogGUI& AddOptionNo(std::function<void()> callback);
    DialogGUI& AddOptionOk(std::function<void()> callback);
    DialogGUI& HideCloseButton();
    DialogGUI& DontCloseWhenOptionChosen();
    void CloseAndDestroy();
    void Close() override;
    /// A copy closed by its close button or its back is destroyed once its closing animation ends, as an option's
    /// press destroys it at once: a copy is never opened again.
    void OnClosed() override;

    /// Left in for the developer's own checks; nothing calls it.
    void Poop();

    /// A fresh, unopened copy of the registered dialog under the Main scene's root; the registry's `OpenDialog`
    /// forms open it.
    static DialogGUI* MakeCopy();

    // Authored in the template.
    Ref<Label> _title;
    Ref<Label> _content;
    Ref<DialogButton> _optionTemplate;
    VH_FIELDS_DERIVED(DialogGUI, BaseWindow, _title, _content, _optionTemplate);

private:
    DialogButton* MakeOption(const std::string& text, std::function<void()> listener);
    void RegisterButton(DialogButton& button);

    bool _closeOnOption = true;
    bool _isCopy = false;  // made by MakeCopy, not the registered template
    static inline std::vector<Ref<DialogGUI>> _openedDialogs;
};

}  // namespace vh
