#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"

namespace vh {

/// The developer sender: a small window with two buttons, one that sends the game's log and one that sends the
/// save, for a tester's bug report. The developer tools open it after three presses on the loading screen's hidden
/// button, and listen to its two events; each button then closes the window.
class DevSenderUI final : public ComponentOf<DevSenderUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "DevSenderUI";

    /// Raised by the send-log button, before the window closes; the developer tools share their log file.
    static inline Signal<> SendLogPressed;
    /// Raised by the send-save button, before the window closes; the developer tools share the save.
    static inline Signal<> SendSavePressed;

    /// The registry's one sender screen, initialised and opened; it may be asked for while the loading screen is
    /// still up, before the screens are initialised. Null (with an error logged) when there is none.
    static DevSenderUI* Show();

    /// The window's own initialisation, then the two buttons' listeners.
    void Init() override;
    /// Opens the window with its texts in the current language, in front of everything beside it: it is reached
    /// from the loading screen, which covers the rest.
    DevSenderUI& Open() override;

    [[nodiscard]] BaseButton* SendLogButton() const { return _sendLog.Get(); }
    [[nodiscard]] BaseButton* SendSaveButton() const { return _sendSave.Get(); }

private:
    Ref<BaseButton> _sendLog;
    Ref<BaseButton> _sendSave;
    VH_FIELDS_DERIVED(DevSenderUI, BaseWindow, _sendLog, _sendSave);
};

}  // namespace vh
