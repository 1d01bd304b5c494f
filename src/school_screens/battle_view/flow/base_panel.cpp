/*
 * Gives a panel its battle UI controller, the assigned one or else the shared instance, and opens
 * another screen through it.
 */
#include "school_screens/battle_view/flow/base_panel.h"

#include "school_screens/battle_view/flow/battle_ui_controller.h"

namespace vh::battle_view {

BattleUIController& BasePanel::Controller() const {
    return _controller != nullptr ? *_controller : BattleUIController::Instance();
}

void BasePanel::Back(battle::UIType type) {
    Controller().Open(type, 0, -1, battle::PlayerType::None);
}

}  // namespace vh::battle_view
