#include "app/devtools/dev_tools_model.h"

namespace vh {

void DevToolsModel::PressedHiddenSendLog() {
    if (++_hiddenPresses < kHiddenPressesToOpen) {
        return;
    }
    _hiddenPresses = 0;  // reopening asks for three presses again
    OpenSenderRequested();
}

}  // namespace vh
