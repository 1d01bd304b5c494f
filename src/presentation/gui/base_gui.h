#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/ui_event.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class AutoLocalization;
class BaseButton;

/// A screen's logical state.
enum class GUIState : int32_t { NotInitialized = 0, Opened = 1, Closed = 2 };
VH_ENUM(GUIState, NotInitialized, Opened, Closed);

/// The base of every screen: a one-time initialisation, an open/closed state, open and close through the element's
/// animations, localized texts and, while opened, an optional per-frame update from the screen registry.
class BaseGUI : public BaseGUIBehaviour {
public:
    UiEvent<> Initialized;
    UiEvent<> Closed;

    BaseGUI() = default;
    /// A copy starts NotInitialized and collects its own buttons.
    BaseGUI(const BaseGUI& other) : BaseGUIBehaviour(other), _updatable(other._updatable) {}

    [[nodiscard]] GUIState State() const { return _state; }
    [[nodiscard]] bool IsNotInitialized() const { return _state == GUIState::NotInitialized; }
    [[nodiscard]] bool IsOpened() const { return _state == GUIState::Opened; }
    [[nodiscard]] bool IsClosed() const { return _state == GUIState::Closed; }
    [[nodiscard]] bool Updatable() const { return _updatable; }
    void SetUpdatable(bool updatable) { _updatable = updatable; }
    [[nodiscard]] const std::vector<Ref<BaseButton>>& AllButtons() const { return _allButtons; }

    void OnOpened() override;
    void OnClosed() override;

    virtual void Init();
    virtual BaseGUI& Open();
    virtual void UpdateLocalization();
    virtual void Close();
    /// Releases content when the screen closes.
    virtual void Free() {}

protected:
    /// Adds a button made after Init (a dialog's option), so that the screen updates and localizes it.
    void AddButton(BaseButton& button);

    bool _updatable = false;
    VH_FIELDS(BaseGUI, _updatable);

private:
    GUIState _state = GUIState::NotInitialized;
    std::vector<Ref<BaseButton>> _allButtons;
    std::vector<Ref<AutoLocalization>> _autoLocalizations;
};

}  // namespace vh
