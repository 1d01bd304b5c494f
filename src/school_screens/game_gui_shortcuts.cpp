// The screen registry's shortcuts to the school's screens. They are members of `GameGUI`, but they open screens
// that the framework must not include, so they are defined here, beside the screens.

#include <utility>

#include "balance/localization/localization.h"
#include "engine/scene/node.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/loading/loading_ui.h"

namespace vh {

// Without a loading screen in the Meta scene the call does nothing.
void GameGUI::EmulateLoading(float time) {
    LoadingUI* loading = Get<LoadingUI>(SceneType::Meta);
    if (!loading || loading->IsOpened()) {
        return;  // a running loading, real or emulated, goes on
    }
    loading->Open();
    loading->EmulateLoading(time);
    // The last index is the child count minus one: beside four others the screen gets index 4. A
    // screen without a parent counts as its own only sibling and gets index 0.
    const auto siblings = loading->GetNode().Parent() ? loading->GetNode().Parent()->ChildCount() : 1;
    loading->GetNode().SetSiblingIndex(siblings - 1);  // in front of everything beside it
}

// The copy opens before it has been given a text or options here; callers such as
// `OpenDialogYesNo` fill it afterwards. Null when no copy could be made.
DialogGUI* GameGUI::OpenDialog() {
    DialogGUI* dialog = DialogGUI::MakeCopy();
    if (dialog) {
        dialog->Open();
    }
    return dialog;
}

DialogGUI* GameGUI::OpenDialog(const std::string& title, const std::string& content,
                               const std::vector<DialogOption>& buttons) {
    DialogGUI* dialog = DialogGUI::MakeCopy();
    if (dialog) {
        dialog->Open(title, content, buttons);
    }
    return dialog;
}

// Opens without a title: this form of `DialogGUI::Open` passes `Token::empty` in its place.
DialogGUI* GameGUI::OpenDialog(Token content, const std::vector<DialogTokenOption>& buttons) {
    DialogGUI* dialog = DialogGUI::MakeCopy();
    if (dialog) {
        dialog->Open(content, buttons);
    }
    return dialog;
}

// Each setter returns the dialog, so the calls chain, and the options are added in the order yes,
// no. Without a dialog neither callback is ever run.
DialogGUI* GameGUI::OpenDialogYesNo(Token content, std::function<void()> onYes, std::function<void()> onNo) {
    DialogGUI* dialog = OpenDialog();
    if (dialog) {
        dialog->SetContent(content).AddOptionYes(std::move(onYes)).AddOptionNo(std::move(onNo));
    }
    return dialog;
}

// Only the two captions are localized here; title and content are passed on as they came.
DialogGUI* GameGUI::OpenDialogYesNo(const std::string& title, const std::string& content, std::function<void()> onYes,
                                    std::function<void()> onNo) {
    return OpenDialog(title, content,
                      {{Localization::Localized(Token::yes), std::move(onYes)},
                       {Localization::Localized(Token::no), std::move(onNo)}});
}

// Unlike the text form of `OpenDialogYesNo`, this one sends `content` through the localization
// before it is shown.
DialogGUI* GameGUI::OpenDialogOk(const std::string& content, std::function<void()> onOk) {
    DialogGUI* dialog = OpenDialog();
    if (dialog) {
        dialog->SetContent(Localization::Localized(content)).AddOptionOk(std::move(onOk));
    }
    return dialog;
}

// Null when the Meta scene has no bubbles screen, so callers test the result before they style it.
NotificationBubbleUI* GameGUI::ShowNotificationBubble(const std::string& text, std::optional<glm::vec2> pos) {
    NotificationBubbles* bubbles = Get<NotificationBubbles>(SceneType::Meta);
    return bubbles ? bubbles->ShowBubble(text, pos) : nullptr;
}

NotificationBubbleUI* GameGUI::ShowErrorNotificationBubble(const std::string& text, std::optional<glm::vec2> pos) {
    NotificationBubbleUI* bubble = ShowNotificationBubble(text, pos);
    if (bubble) {
        bubble->SetType(NotificationBubbleType::Error);
    }
    return bubble;
}

// Hands the token itself to `ShowBubble`, because `ShowNotificationBubble` takes only text.
NotificationBubbleUI* GameGUI::ShowErrorNotificationBubble(Token token, std::optional<glm::vec2> pos) {
    NotificationBubbles* bubbles = Get<NotificationBubbles>(SceneType::Meta);
    NotificationBubbleUI* bubble = bubbles ? bubbles->ShowBubble(token, pos) : nullptr;
    if (bubble) {
        bubble->SetType(NotificationBubbleType::Error);
    }
    return bubble;
}

}  // namespace vh
