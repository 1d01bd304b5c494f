#pragma once

#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

/// The developer tools' model, started before anything else loads. Three presses on the loading screen's hidden
/// button open the developer sender screen.
///
/// TODO(DeveloperLogFile): the log file, its listeners and the developer buttons of the options screen.
class DevToolsModel final : public ModelBase {
public:
    static constexpr int kHiddenPressesToOpen = 3;

    /// Raised when the hidden presses ask for the developer sender screen.
    Signal<> OpenSenderRequested;

    void PressedHiddenSendLog();
    void ResetHiddenSendLogPressesCount() { _hiddenPresses = 0; }
    [[nodiscard]] int HiddenPresses() const { return _hiddenPresses; }

private:
    int _hiddenPresses = 0;
};

}  // namespace vh
