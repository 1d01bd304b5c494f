#include "app/drive/sample_screens.h"

#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/tooltips/popup.h"
#include "school_screens/tooltips/popup_ui.h"

namespace vh {

bool SampleScreens::NeedsContent(std::string_view name) {
    return name == "DialogGUI" || name == PopupUI::kTypeName || name == PopupUIBattle::kTypeName ||
           name == NotificationBubbles::kTypeName;
}

bool SampleScreens::Open(std::string_view name) {
    if (name == "DialogGUI") {
        DialogGUI* dialog = GameGUI::OpenDialogYesNo(
            Token::no_place_for_room, [] {}, [] {});
        if (dialog) {
            dialog->SetTitle(Token::attention);
        }
        return dialog != nullptr;
    }
    if (name == PopupUI::kTypeName) {
        PopupUI* popup = GameGUI::Get<PopupUI>();
        Node* parent = popup ? popup->GetNode().Parent() : nullptr;
        if (!parent) {
            return false;
        }
        // A counter at the top of the screen whose tooltip names the soft currency, with the tooltip's button.
        Node& counter = parent->CreateChild("SampleCounter");
        auto& rect = counter.AddComponent<RectTransform>();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetAnchoredPosition({0.0f, -40.0f});
        rect.SetSizeDelta({400.0f, 110.0f});
        auto& owner = counter.AddComponent<Popup>();
        owner.SetToken("soft_desc");
        owner.OnShortPress();
        popup->ShowBtn(
            Token::locate_unit_goto, [] {}, false);
        return popup->IsOpened();
    }
    if (name == NotificationBubbles::kTypeName) {
        NotificationBubbles* bubbles = GameGUI::Get<NotificationBubbles>();
        auto* area = bubbles ? bubbles->GetNode().GetComponent<RectTransform>() : nullptr;
        if (!area) {
            return false;
        }
        return bubbles->ShowBubble("full_storage", area->ScreenRect().Center()) != nullptr;
    }
    return false;
}

}  // namespace vh
