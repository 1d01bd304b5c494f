#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/logging/log.h"
#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

/// The developer tools' model, started before anything else loads. It keeps a log file in the data folder, fed by
/// the Ads, InApp and GameServices lines of the game's log and by the program's own errors, which a tester sends
/// from the developer sender screen: three presses in a row on the loading screen's hidden button open it.
/// How a log line names its level in the developer log: "Log", "Warning" or "Error".
std::string_view LogLevelName(LogLevel level);

class DevToolsModel final : public ModelBase {
public:
    /// The press that opens the developer sender screen.
    static constexpr int SEND_LOG_COUNT = 3;
    /// A stack-trace placeholder that tells nothing; it is cut out of the lines written.
    static constexpr std::string_view IOS_STACKTRACE = "(at <00000000000000000000000000000000>:0)";
    static constexpr std::string_view kLogFileName = "logs.txt";

    ~DevToolsModel() override;

    /// Reads the log file kept from earlier runs, marks this run's start, and starts listening. The file is not
    /// written yet.
    void Start() override;

    /// One line of a listened category: written to the file on a line of its own.
    void OnLog(const std::string& text);
    /// Appends to the log and rewrites the whole file with it, each line followed by a line end. Throws when the
    /// file cannot be written.
    void SaveLog(const std::string& text);
    /// A report of the program's log. Only errors go in, and neither twice in a row nor the two kinds the engine
    /// writes on a normal path.
    void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, LogLevel type);
    /// The options screen is ready: in a developer build its developer buttons go on it. Runs once.
    void OnOptionsUIInitialized();

    /// Shares the log file.
    void SendLog();
    /// Shares the save.
    void ShareSave();
    /// Starts the log again, with this run's start line alone, and empties the file.
    void ClearLog();
    /// One press of a hidden developer button; the third in a row opens the developer sender screen and the count
    /// starts again.
    void PressedHiddenSendLog();
    void ResetHiddenSendLogPressesCount() { _hiddenSendLogCount = 0; }
    /// Asks the video ads for a test ad.
    void ShowAd();
    /// Throws the save away and starts a new school.
    void ClearSave();
    /// Opens the log file as a link.
    void OpenFile();
    /// A developer's scratch hook for trying something by hand; the game leaves it empty.
    void CustomTest() {}

    /// "Started at {0}\n\n" with the local date and time.
    [[nodiscard]] std::string StartedText() const;
    /// The log file: "logs.txt" in the data folder; empty before Start, or when no preference store is open.
    [[nodiscard]] const std::string& LogPath() const { return _path; }
    [[nodiscard]] const std::string& LogText() const { return _logsString; }

private:
    void WriteFile(const std::string& text) const;

    std::string _path;
    std::string _lastLogMessage;
    std::string _logsString;
    int _hiddenSendLogCount = 0;

    int _engineSink = 0;
    std::recursive_mutex _mutex;  // the program's log may report from another thread
    Connection _optionsInitialized;
};

}  // namespace vh
