#pragma once

#include <string>
#include <string_view>

#include "core/framework/model_base.h"

namespace vh {

/// The developer tools' model, started before anything else loads. Three presses in a row on the loading screen's
/// hidden button open the developer sender screen, whose two buttons it answers: the log file and the save go out
/// through the share sheet.
///
/// TODO(DeveloperLogFile): the log file's text and its listeners (the facade's Ads, InApp and GameServices lines,
/// the engine's errors, the log sender screen), clearing it, and the developer buttons of the options screen.
class DevToolsModel final : public ModelBase {
public:
    /// The press that opens the developer sender screen.
    static constexpr int SEND_LOG_COUNT = 3;
    static constexpr std::string_view kLogFileName = "logs.txt";

    /// Finds the log file in the data folder and answers the developer sender screen's buttons.
    void Start() override;

    /// Shares the log file.
    void SendLog();
    /// Shares the save.
    void ShareSave();
    /// One press of a hidden developer button; the third in a row opens the developer sender screen and the count
    /// starts again.
    void PressedHiddenSendLog();
    void ResetHiddenSendLogPressesCount() { _hiddenSendLogCount = 0; }

    /// The log file: "logs.txt" in the data folder; empty before Start, or when no preference store is open.
    [[nodiscard]] const std::string& LogPath() const { return _path; }

private:
    std::string _path;
    int _hiddenSendLogCount = 0;
};

}  // namespace vh
