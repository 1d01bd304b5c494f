/*
 * Brings up the log and save sender and turns its two buttons into static signals. Show
 * initialises the screen on first use and opens it only when closed, so another call while it is
 * up just returns it.
 */
#include "school_screens/dev/dev_sender_ui.h"

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/gui/game_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(DevSenderUI);

DevSenderUI* DevSenderUI::Show() {
    DevSenderUI* sender = GameGUI::GetBeforeInit<DevSenderUI>();
    if (!sender) {
        Debug::LogError("There is no developer sender screen");
        return nullptr;
    }
    if (sender->IsNotInitialized()) {
        sender->Init();
    }
    if (!sender->IsOpened()) {
        sender->Open();
    }
    return sender;
}

void DevSenderUI::Init() {
    BaseWindow::Init();
    if (BaseButton* sendLog = _sendLog.Get()) {
        sendLog->SetListener([this] {
            SendLogPressed();
            Close();
        });
    }
    if (BaseButton* sendSave = _sendSave.Get()) {
        sendSave->SetListener([this] {
            SendSavePressed();
            Close();
        });
    }
}

DevSenderUI& DevSenderUI::Open() {
    // Its texts are read at each opening: it may first have been initialised early in loading, before the
    // language was applied.
    UpdateLocalization();
    BaseWindow::Open();
    if (Node* parent = GetNode().Parent()) {
        // The window counts among its parent's children, so with five of them it moves to index 4,
        // the last.
        GetNode().SetSiblingIndex(parent->ChildCount() - 1);
    }
    return *this;
}

}  // namespace vh
