/*
 * Takes a screen from its one-time setup through opening and closing, and refreshes the texts of
 * its buttons and labels. The logical state flips before the animation is played, while the opened
 * and closed events go out through the hooks that PlayAnim() reaches at its end. Init() has to
 * come first, because it fills the lists that the later calls walk.
 */
#include "presentation/gui/base_gui.h"

#include <algorithm>
#include <string>

#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "base/logging/debug.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/text/auto_localization.h"

namespace vh {

void BaseGUI::Init() {
    if (_state != GUIState::NotInitialized) {
        return;
    }
    _allButtons.clear();
    for (BaseButton* button : GetNode().GetComponentsInChildren<BaseButton>(true)) {
        _allButtons.emplace_back(button);
    }
    _autoLocalizations.clear();
    for (AutoLocalization* text : GetNode().GetComponentsInChildren<AutoLocalization>(true)) {
        _autoLocalizations.emplace_back(text);
    }
    for (const Ref<BaseButton>& button : _allButtons) {
        button->Init();
    }
    _state = GUIState::Closed;
    CacheInfo();
    GetNode().SetActive(false);
    UpdateLocalization();
    Initialized();
}

// A repeated call warns and skips the registration, so the screen is not registered twice;
// PlayAnim() then does nothing if the view is already opened.
BaseGUI& BaseGUI::Open() {
    if (_state == GUIState::Opened) {
        Debug::LogWarning("Gui " + std::string(TypeName()) + " is already opened");
    } else if (_updatable) {
        GameGUI::RegisterUpdatableGUI(*this);
    }
    _state = GUIState::Opened;
    PlayAnim(GuiAnimType::Open, {}, 0.0f);
    return *this;
}

void BaseGUI::Close() {
    if (_state == GUIState::Closed) {
        return;
    }
    // Content is released while the state is still Opened, before the closing animation starts.
    Free();
    _state = GUIState::Closed;
    PlayAnim(GuiAnimType::Close, {}, 0.0f);
    if (_updatable) {
        GameGUI::UnregisterUpdatableGUI(*this);
    }
}

void BaseGUI::AddButton(BaseButton& button) {
    // Compared by address, so adding a button twice keeps one entry; the button's own Init() is
    // not called here.
    if (std::ranges::none_of(_allButtons, [&](const Ref<BaseButton>& known) { return known.Get() == &button; })) {
        _allButtons.emplace_back(&button);
    }
}

void BaseGUI::OnOpened() {
    AppEventsProvider::TriggerEvent(GlobalEvents::UIOpened, {std::string(TypeName()), EventArg(*this)});
}

void BaseGUI::OnClosed() {
    Closed();
    AppEventsProvider::TriggerEvent(GlobalEvents::UIClosed, {std::string(TypeName()), EventArg(*this)});
}

void BaseGUI::UpdateLocalization() {
    for (const Ref<BaseButton>& button : _allButtons) {
        // An entry goes null when its button is destroyed after it was listed.
        if (button) {
            button->UpdateLocalization();
        }
    }
    for (const Ref<AutoLocalization>& text : _autoLocalizations) {
        if (text) {
            text->UpdateLocalization();
        }
    }
}

}  // namespace vh
