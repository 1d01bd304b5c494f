/*
 * Switches the card row's node on and off, and takes a visible aim image as the sign of a drag; a
 * missing node is passed over or counts as not dragged.
 */
#include "school_screens/battle_view/hud/dormant/battle_cards_controller_gui.h"

#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleCardsControllerGUI);

void BattleCardsControllerGUI::ShowCards(bool show) {
    if (Node* row = _layoutGroup.Get()) {
        row->SetActive(show);
    }
}

bool BattleCardsControllerGUI::Dragged() const {
    const UiImage* aim = _aim.Get();
    return aim != nullptr && aim->GetNode().ActiveInHierarchy();
}

}  // namespace vh::battle_view
