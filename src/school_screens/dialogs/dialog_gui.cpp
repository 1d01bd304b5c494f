/*
 * Builds message dialogs with option buttons and disposes of them when they close. MakeCopy clones
 * the registered dialog; the caller then opens it, either with the whole form at once or bare,
 * followed by SetTitle, SetContent and AddOption. Open has to come before those, because it hides
 * the title and the option template. Pressing an option closes and destroys the dialog unless
 * DontCloseWhenOptionChosen was called. _openedDialogs is shared by the dialogs and lists the open
 * ones.
 */
#include "school_screens/dialogs/dialog_gui.h"

#include <algorithm>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/game_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(DialogButton);
VH_REGISTER_COMPONENT(DialogGUI);

namespace {

constexpr std::string_view kReturnKey = "Return";

}  // namespace

void DialogButton::SetColor(DialogButtonColor color) {
    if (UiImage* image = GetNode().GetComponent<UiImage>()) {
        image->SetSpriteName(color == DialogButtonColor::Red ? _redSprite : _regularSprite);
    }
}

void DialogButton::SetCaption(const std::string& text) {
    if (Label* label = GetNode().GetComponentInChildren<Label>(true)) {
        label->SetText(text);
    }
}

std::string DialogButton::Caption() const {
    const Label* label = GetNode().GetComponentInChildren<Label>(true);
    return label ? label->Text() : std::string();
}

DialogGUI::DialogGUI(const DialogGUI& other)
    : ComponentOf<DialogGUI, BaseWindow>(other),
      _title(other._title),
      _content(other._content),
      _optionTemplate(other._optionTemplate) {}

// Entries whose dialog is gone are skipped here and dropped from the list at the next Close.
std::vector<DialogGUI*> DialogGUI::OpenedDialogs() {
    std::vector<DialogGUI*> dialogs;
    for (const Ref<DialogGUI>& dialog : _openedDialogs) {
        if (dialog) {
            dialogs.push_back(dialog.Get());
        }
    }
    return dialogs;
}

DialogGUI& DialogGUI::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    BaseWindow::Open();
    if (std::ranges::none_of(_openedDialogs, [this](const Ref<DialogGUI>& dialog) { return dialog.Get() == this; })) {
        _openedDialogs.emplace_back(this);
    }
    if (DialogButton* option = _optionTemplate.Get()) {
        option->GetNode().SetActive(false);
    }
    HideTitle();
    if (Node* parent = GetNode().Parent()) {
        GetNode().SetSiblingIndex(parent->ChildCount() - 1);  // drawn over everything beside it
    }
    return *this;
}

// Clones the template under the same parent and switches the clone on, since Open has hidden the
// original. Returns null when there is no template or the clone carries no DialogButton; the
// dialog then lacks that option.
DialogButton* DialogGUI::MakeOption(const std::string& text, std::function<void()> listener) {
    DialogButton* option = _optionTemplate.Get();
    if (!option) {
        return nullptr;
    }
    Node& copy = Instantiate(option->GetNode(), option->GetNode().Parent());
    copy.SetActive(true);
    auto* button = copy.GetComponent<DialogButton>();
    if (button) {
        button->SetCaption(text);
        button->SetListener(std::move(listener));
    }
    return button;
}

void DialogGUI::RegisterButton(DialogButton& button) {
    AddButton(button);
}

DialogGUI& DialogGUI::Open(const std::string& title, const std::string& content, const std::vector<Option>& buttons) {
    Open();
    SetTitle(title);
    if (Label* label = _content.Get()) {
        label->SetText(content);  // set even when empty
    }
    if (buttons.empty()) {
        return *this;
    }
    // The listeners hold a Ref because an action may itself close the dialog; the Ref is resolved
    // only after the action has run.
    Ref<DialogGUI> self(this);
    const auto listenerFor = [self](std::function<void()> action) {
        return [self, action = std::move(action)] {
            // An option of an Open form runs before its dialog goes.
            if (action) {
                action();
            }
            if (DialogGUI* dialog = self.Get(); dialog && dialog->_closeOnOption) {
                dialog->CloseAndDestroy();
            }
        };
    };
    // The later options are cloned before the template becomes the first one, so no clone is made
    // from a button that already has the first caption, listener and hot key. Three options give
    // two clones plus the template.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        MakeOption(buttons[i].first, listenerFor(buttons[i].second));
    }
    if (DialogButton* first = _optionTemplate.Get()) {
        first->GetNode().SetActive(true);
        first->SetCaption(buttons.front().first);
        first->SetListener(listenerFor(buttons.front().second));
        first->HotKey = std::string(kReturnKey);
        RegisterButton(*first);
    }
    return *this;
}

DialogGUI& DialogGUI::Open(Token title, Token content, const std::vector<TokenOption>& buttons) {
    std::vector<Option> texts;
    texts.reserve(buttons.size());
    for (const auto& [token, action] : buttons) {
        texts.emplace_back(Localization::Localized(token), action);
    }
    return Open(Localization::Localized(title), Localization::Localized(content), texts);
}

DialogGUI& DialogGUI::SetTitle(Token token) {
    return SetTitle(Localization::Localized(token));
}

DialogGUI& DialogGUI::SetContent(Token token) {
    return SetContent(Localization::Localized(token));
}

// An empty text hides the label, and any other shows it again after Open has hidden it.
DialogGUI& DialogGUI::SetTitle(const std::string& text) {
    if (Label* label = _title.Get()) {
        label->SetText(text);
        label->GetNode().SetActive(!text.empty());
    }
    return *this;
}

DialogGUI& DialogGUI::SetContent(const std::string& text) {
    if (Label* label = _content.Get()) {
        label->SetText(text);
        label->GetNode().SetActive(!text.empty());
    }
    return *this;
}

DialogGUI& DialogGUI::HideTitle() {
    if (Label* label = _title.Get()) {
        label->GetNode().SetActive(false);
    }
    return *this;
}

// The option is a localisation key, unlike the captions of the string form of Open, which are
// shown as given.
DialogGUI& DialogGUI::AddOption(const std::string& option, std::function<void()> callback, DialogButtonColor color) {
    Ref<DialogGUI> self(this);
    DialogButton* button = MakeOption(Localization::Localized(option), [self, callback = std::move(callback)] {
        // An added option closes its dialog first, so its callback may open the next one.
        if (DialogGUI* dialog = self.Get(); dialog && dialog->_closeOnOption) {
            dialog->CloseAndDestroy();
        }
        if (callback) {
            callback();
        }
    });
    if (button) {
        if (color != DialogButtonColor::Regular) {
            button->SetColor(color);
        }
        RegisterButton(*button);
    }
    return *this;
}

// The token's name is passed on as the key and localised by the other overload, so it must not be
// localised here as well.
DialogGUI& DialogGUI::AddOption(Token option, std::function<void()> callback, DialogButtonColor color) {
    return AddOption(std::string(EnumName(option)), std::move(callback), color);
}

DialogGUI& DialogGUI::AddOptionYes(std::function<void()> callback) {
    return AddOption(Token::yes, std::move(callback), DialogButtonColor::Regular);
}
DialogGUI& DialogGUI::AddOptionNo(std::function<void()> callback) {
    return AddOption(Token::no, std::move(callback), DialogButtonColor::Red);
}
DialogGUI& DialogGUI::AddOptionOk(std::function<void()> callback) {
    return AddOption(Token::ok, std::move(callback), DialogButtonColor::Regular);
}

DialogGUI& DialogGUI::HideCloseButton() {
    if (CloseWindowButton* close = CloseButton()) {
        close->SetInteractable(false);
        close->GetNode().SetActive(false);
    }
    return *this;
}

// The flag is read when an option is pressed, so this works before or after the options are added.
DialogGUI& DialogGUI::DontCloseWhenOptionChosen() {
    _closeOnOption = false;
    return *this;
}

void DialogGUI::Close() {
    BaseWindow::Close();
    std::erase_if(_openedDialogs, [this](const Ref<DialogGUI>& dialog) { return !dialog || dialog.Get() == this; });
}

void DialogGUI::OnClosed() {
    BaseWindow::OnClosed();
    // A copy closed without CloseAndDestroy is destroyed here, while the registered dialog is kept
    // as the template. A node already being destroyed is left alone.
    if (_isCopy && !GetNode().IsDestroying()) {
        GetNode().Destroy();
    }
}

// Animations and the update registration are ended before the node goes, so that neither is left
// working on a destroyed window. The dialog is destroyed whether or not it is a copy.
void DialogGUI::CloseAndDestroy() {
    Close();
    KillAnimTweens();
    GameGUI::UnregisterUpdatableGUI(*this);
    GetNode().Destroy();
}

// Returns null when no dialog is registered for the meta scene; otherwise the caller still has to
// open the result.
DialogGUI* DialogGUI::MakeCopy() {
    DialogGUI* registered = GameGUI::Get<DialogGUI>(SceneType::Meta);
    if (!registered) {
        return nullptr;
    }
    // The registered dialog is only a template: each use gets a fresh copy, which starts uninitialised.
    Node* root = GameGUI::MainSceneUIRoot();
    Node& copy = Instantiate(registered->GetNode(), root ? root : registered->GetNode().Parent());
    copy.SetActive(true);
    DialogGUI* dialog = copy.GetComponent<DialogGUI>();
    if (dialog) {
        // The copy constructor passes on only the three authored references, so the mark has to be
        // set here; without it OnClosed would leave the closed copy in the scene.
        dialog->_isCopy = true;
    }
    return dialog;
}

void DialogGUI::Poop() {
    Debug::Log("Poop");
}

}  // namespace vh
