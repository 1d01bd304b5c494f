#pragma once

#include "base/ref.h"
#include "engine/ui/ui_event.h"
#include "presentation/gui/interactable_gui_item.h"

namespace vh {

class BaseButton;

/// The dark back behind a window. A short press on it runs the window's close button as a click would.
class WindowBack final : public ComponentOf<WindowBack, InteractableGUIItem> {
public:
    static constexpr std::string_view kTypeName = "WindowBack";

    UiEvent<> Clicked;

    void SetCloseButton(BaseButton* button) { _closeWindowButton = Ref<BaseButton>(button); }
    void OnShortPress() override;

private:
    Ref<BaseButton> _closeWindowButton;
};

}  // namespace vh
