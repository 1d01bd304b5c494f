/*
 * A short press raises Clicked, then passes to the close button if one is set and showing.
 */
#include "presentation/gui/window_back.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/close_window_button.h"

namespace vh {

VH_REGISTER_COMPONENT(WindowBack);
VH_REGISTER_COMPONENT(CloseWindowButton);
VH_REGISTER_COMPONENT(ScreenSpaceButton);

void WindowBack::OnShortPress() {
    Clicked();
    // Read after Clicked, so a listener that replaces or hides the button is taken into account.
    BaseButton* close = _closeWindowButton.Get();
    if (close && close->GetNode().ActiveInHierarchy()) {
        close->OnClick();  // with the button's own gates: interactable, tutorial, sound
    }
}

}  // namespace vh
