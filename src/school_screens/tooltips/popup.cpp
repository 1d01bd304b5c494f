/*
 * Turns a press into an open tooltip: the text is chosen first, then the window is fetched from
 * GameGUI and opened on this element's rectangle with the scale animation. Popup takes its window
 * from the Meta scene, PopupBattle from the Battle scene.
 */
#include "school_screens/tooltips/popup.h"

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/tooltips/popup_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(Popup);
VH_REGISTER_COMPONENT(PopupBattle);

void Popup::ActivatePopup() {
    if (_localizationToken.empty() && LocalizedText.empty()) {
        return;
    }
    // InBattleMode is a hook that may be unset; that counts as not being in battle.
    const bool battle = GameGUI::InBattleMode && GameGUI::InBattleMode();
    PopupUI* window = battle ? GameGUI::Get<PopupUIBattle>(SceneType::Meta) : GameGUI::Get<PopupUI>(SceneType::Meta);
    const std::string content =
        !LocalizedText.empty() ? LocalizedText : Localization::Localized(std::string_view(_localizationToken));
    Ref<PopupUI>(window)->Open(GetNode().RequireComponent<RectTransform>(), content, true);
}

void PopupBattle::ActivatePopup() {
    if (_localizationToken.empty()) {
        return;
    }
    Ref<PopupUIBattle>(GameGUI::Get<PopupUIBattle>(SceneType::Battle))
        ->Open(GetNode().RequireComponent<RectTransform>(),
               Localization::Localized(std::string_view(_localizationToken)), true);
}

}  // namespace vh
