#include "app/devtools/dev_tools_model.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/save/game_save.h"
#include "base/logging/debug.h"
#include "core/devtools/dev_flags.h"
#include "core/tools/game_clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"
#include "presentation/settings/game_prefs.h"
#include "school_screens/dev/dev_sender_ui.h"
#include "school_screens/options/options_ui.h"

namespace vh {
namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string_view LogLevelName(LogLevel type) {
    switch (type) {
        case LogLevel::Info:
            return "Log";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Error";
}

DevToolsModel::~DevToolsModel() {
    if (_engineSink != 0) {
        Log::RemoveSink(_engineSink);
    }
}

void DevToolsModel::Start() {
    if (GamePrefs::Installed()) {
        _path = GamePrefs::Get().Folder() + "/" + std::string(kLogFileName);
        _logsString = ReadWhole(_path);
    }
    _logsString += StartedText();
    DevSenderUI::SendLogPressed.Connect(*this, [this] { SendLog(); });
    DevSenderUI::SendSavePressed.Connect(*this, [this] { ShareSave(); });
    _optionsInitialized = OptionsUI::InitializedEvent.Connect(*this, [this] { OnOptionsUIInitialized(); });
    if (_engineSink == 0) {
        _engineSink = Log::AddSink([this](LogLevel level, std::string_view message) {
            OnLogMessageReceived(std::string(message), std::string(), level);
        });
    }
    for (const DebugType type : {DebugType::Ads, DebugType::InApp, DebugType::GameServices}) {
        Debug::RegisterLogListener(type, *this, [this](const std::string& text) { OnLog(text); });
    }
    ModelBase::Start();
}

std::string DevToolsModel::StartedText() const {
    const DateTime::Civil now = GameClock::Now().ToCivil();
    return fmt::format("Started at {:02}.{:02}.{:04} {:02}:{:02}:{:02}\n\n", now.day, now.month, now.year, now.hour,
                       now.minute, now.second);
}

void DevToolsModel::OnLog(const std::string& text) {
    SaveLog(text + "\n");
}

void DevToolsModel::SaveLog(const std::string& text) {
    const std::lock_guard lock(_mutex);
    _logsString += text;
    // Every line of the log is written back with a line end of its own, so the file ends one line end beyond it.
    std::string file;
    std::istringstream lines(_logsString);
    for (std::string line; std::getline(lines, line);) {
        file += line;
        file += '\n';
    }
    if (!_logsString.empty() && _logsString.back() == '\n') {
        file += '\n';
    }
    WriteFile(file);
}

void DevToolsModel::WriteFile(const std::string& text) const {
    if (_path.empty()) {
        return;  // no data folder: the log lives in memory alone
    }
    std::ofstream file(_path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) {
        throw std::runtime_error(fmt::format("Can't write the log file {}", _path));
    }
}

void DevToolsModel::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                                         LogLevel type) {
    if (type != LogLevel::Error) {
        return;
    }
    const std::lock_guard lock(_mutex);
    if (condition == _lastLogMessage || condition.find("view frustum") != std::string::npos ||
        condition.find("different serialization layout") != std::string::npos) {
        return;
    }
    _lastLogMessage = condition;
    std::string trace = stacktrace;
    for (std::size_t at = trace.find(IOS_STACKTRACE); at != std::string::npos; at = trace.find(IOS_STACKTRACE, at)) {
        trace.erase(at, IOS_STACKTRACE.size());
    }
    const std::string text = fmt::format("[{}]: {}\n{}\n\n", LogLevelName(type), condition, trace);
    try {
        SaveLog(text);
    } catch (const std::exception&) {
        // The report came through the log itself: a failed write cannot be logged again without coming back here.
    }
    if (DevFlags::DEV_BUILD) {
        // TODO(LogSenderUI): open the school's log sender screen with `text` once that screen exists.
    }
}

void DevToolsModel::OnOptionsUIInitialized() {
    _optionsInitialized.Disconnect();
    if (DevFlags::DEV_BUILD) {
        // TODO(OptionsDeveloperButtons): "Send log", "Clear log" and "Show ad" on the options screen, answered by
        // SendLog, ClearLog and ShowAd, once the options screen takes buttons from outside.
    }
}

void DevToolsModel::SendLog() {
    // TODO(ShareSheet): open the share sheet titled "Save" with the file at `_path` attached, once the game can
    // reach the platform's share sheet.
}

void DevToolsModel::ShareSave() {
    if (!GamePrefs::Installed()) {
        return;
    }
    // TODO(ShareSheet): the platform's temporary cache folder comes with the share sheet; until then the export
    // goes beside the log file, into the data folder.
    GameSave::ShareSave(GamePrefs::Get().Folder());
}

void DevToolsModel::ClearLog() {
    const std::lock_guard lock(_mutex);
    _lastLogMessage.clear();
    _logsString = StartedText();
    WriteFile({});
}

void DevToolsModel::PressedHiddenSendLog() {
    if (++_hiddenSendLogCount < SEND_LOG_COUNT) {
        return;
    }
    _hiddenSendLogCount = 0;
    DevSenderUI::Show();
}

void DevToolsModel::ShowAd() {
    // TODO(VideoAdsModel): ask the school's video ads for a test ad once the school's ads model exists.
}

void DevToolsModel::ClearSave() {
    GameSave::ClearSave();
    // TODO(MetaModelReset): reset the school and start the tutorial from step 0 once the school's model offers it
    // to the developer tools.
}

void DevToolsModel::OpenFile() {
    // TODO(Links): open `_path` as a link once the platform's link opener reaches the developer tools.
}

}  // namespace vh
