/*
 * Lists the locations and opens the level map of the one picked. Init ties each button to its own
 * location, and ShowLocation checks the pick against the player's progress before the controller
 * opens the panel. LocationButton hides the back button through DisableBackButton when its figures
 * fly, and Open brings it back.
 */
#include "school_screens/battle_view/map/dormant/location_selection.h"

#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LocationSelection);

using battle::BattleData;
using battle::PlayerType;
using battle::UIType;

void LocationSelection::Init() {
    BaseWindow::Init();
    _locationsButton.clear();
    for (LocationButton* button : GetNode().GetComponentsInChildren<LocationButton>(true)) {
        _locationsButton.emplace_back(button);
        const int location = button->Location();
        // The location is captured by value, so the listener keeps the number the button had at
        // Init.
        button->SetListener([this, location] { ShowLocation(location); });
    }
    if (BaseButton* team = _teamButton.Get()) {
        team->SetListener([this] {
            Controller().Open(UIType::Team, 0, -1, PlayerType::None);
        });
    }
    if (BaseButton* back = _backButton.Get()) {
        back->SetListener([this] { Back(UIType::Levels); });
    }
}

BaseWindow& LocationSelection::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    if (BaseButton* back = _backButton.Get()) {
        back->GetNode().SetActive(true);
    }
    for (const Ref<LocationButton>& button : _locationsButton) {
        if (LocationButton* found = button.Get()) {
            // This enables locked locations too; a press on one is still turned away by
            // ShowLocation.
            found->SetInteractable(true);
        }
    }
    return BaseWindow::Open();
}

void LocationSelection::ShowLocation(int location) {
    // With the player at location 2, locations 0 to 2 open and 3 is only logged.
    if (location > BattleData::PVELocation()) {
        Debug::Log(fmt::format("Location locked: {}", location));
        return;
    }
    Controller().Open(UIType::Levels, 0, location, PlayerType::None);
}

void LocationSelection::DisableBackButton() {
    if (BaseButton* back = _backButton.Get()) {
        back->GetNode().SetActive(false);
    }
}

void LocationSelection::ReturnToMeta() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (OnReturnToMetaButton) {
        OnReturnToMetaButton();
    }
}

}  // namespace vh::battle_view
