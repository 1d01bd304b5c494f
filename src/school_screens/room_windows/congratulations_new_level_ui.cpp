/*
 * Fills the new-level notice with a title from a fixed key and, if the template has the label, the
 * level as a plain number.
 */
#include "school_screens/room_windows/congratulations_new_level_ui.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsNewLevelUI);

void CongratulationsNewLevelUI::Show(int schoolLevel) {
    SetTitle("congratulations_new_level");
    if (Label* value = _levelValue.Get()) {
        value->SetText(fmt::to_string(schoolLevel));
    }
}

}  // namespace vh
