#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

    /// The copies open now.
    [[nodiscard]] static std::vector<DialogGUI*> OpenedDialogs();

    DialogGUI() { _updatable = true; }
    DialogGUI(const DialogGUI& other);

    DialogGUI& Open() override;
    DialogGUI& Open(const std::string& title, const std::string& content, const std::vector<Option>& buttons);
    DialogGUI& Open(const std::string& content, const std::vector<Option>& buttons) {
        return Open(std::string(), content, buttons);
    }
    DialogGUI& SetTitle(const std::string& text);
    DialogGUI& SetContent(const std::string& text);
    DialogGUI& HideTitle();
    /// An option whose press closes and destroys the dialog first, then runs the callback.
    DialogGUI& AddOption(const std::string& option, std::function<void()> callback,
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

    /// A fresh copy of the registered dialog under the Main scene's root, opened.
    static DialogGUI* OpenDialog();
    static DialogGUI* OpenDialog(const std::string& title, const std::string& content,
                                 const std::vector<Option>& buttons);
    static DialogGUI* OpenDialogYesNo(const std::string& contentToken, std::function<void()> onYes,
                                      std::function<void()> onNo);
    static DialogGUI* OpenDialogOk(const std::string& contentToken, std::function<void()> onOk);

    // Authored in the template.
    Ref<Label> _title;
    Ref<Label> _content;
    Ref<DialogButton> _optionTemplate;
    VH_FIELDS_DERIVED(DialogGUI, BaseWindow, _title, _content, _optionTemplate);

private:
    /// A fresh, unopened copy of the registered dialog under the Main scene's root.
    static DialogGUI* MakeCopy();
    DialogButton* MakeOption(const std::string& text, std::function<void()> listener);
    void RegisterButton(DialogButton& button);

    bool _closeOnOption = true;
    bool _isCopy = false;  // made by MakeCopy, not the registered template
    static inline std::vector<Ref<DialogGUI>> _openedDialogs;
};

}  // namespace vh
