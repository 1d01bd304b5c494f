/*
 * Writes a number into a label that is searched for on first use and then kept; while none is
 * found, the number is dropped.
 */
#include "school_screens/battle_view/hud/timer_element_ui.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TimerElementUI);

Label* TimerElementUI::Text() {
    if (_text.Get() == nullptr) {
        _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(true));
    }
    return _text.Get();
}

void TimerElementUI::SetNumber(int num) {
    if (Label* text = Text()) {
        text->SetText(fmt::to_string(num));
    }
}

}  // namespace vh::battle_view
