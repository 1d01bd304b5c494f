#include "app/devtools/dev_tools_model.h"

#include "app/save/game_save.h"
#include "engine/platform/preferences.h"
#include "presentation/settings/game_prefs.h"
#include "school_screens/dev/dev_sender_ui.h"

namespace vh {

void DevToolsModel::Start() {
    if (GamePrefs::Installed()) {
        _path = GamePrefs::Get().Folder() + "/" + std::string(kLogFileName);
    }
    DevSenderUI::SendLogPressed.Connect(*this, [this] { SendLog(); });
    DevSenderUI::SendSavePressed.Connect(*this, [this] { ShareSave(); });
    ModelBase::Start();
}

void DevToolsModel::SendLog() {
    // TODO(ShareSheet): open the share sheet titled "Save" with the file at `_path` attached, once the game can
    // reach the platform's share sheet. TODO(DeveloperLogFile): until the log file's listeners exist, nothing
    // writes that file.
}

void DevToolsModel::ShareSave() {
    if (!GamePrefs::Installed()) {
        return;
    }
    // TODO(ShareSheet): the platform's temporary cache folder comes with the share sheet; until then the export
    // goes beside the log file, into the data folder.
    GameSave::ShareSave(GamePrefs::Get().Folder());
}

void DevToolsModel::PressedHiddenSendLog() {
    if (++_hiddenSendLogCount < SEND_LOG_COUNT) {
        return;
    }
    _hiddenSendLogCount = 0;
    DevSenderUI::Show();
}

}  // namespace vh
