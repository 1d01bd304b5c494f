#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/logging/debug_type.h"
#include "base/logging/engine_logger.h"
#include "base/logging/log_tools.h"

namespace vh {

/// The one logging facade of the game. Every library writes through it; the game installs a sink that forwards to
/// the engine's log, so listeners such as the developer log file hear every line whatever library wrote it.
/// Every line is written at information level, errors and warnings included: their category is in the text.
class Debug final {
public:
    Debug() = delete;

    /// A categorised line "[Type]: message". Collections are rendered with their type names.
    template <typename T>
    static void Log(const T& message, DebugType type) {
        Logger().Log(LogTools::ParseIfEnumerable(message, true), type);
    }

    /// A plain line, without category and unheard by listeners.
    template <typename T>
    static void Log(const T& message) {
        Logger().Log(LogTools::ParseIfEnumerable(message, true));
    }

    template <typename T>
    static void LogWarning(const T& message) {
        Log(message, DebugType::Warning);
    }
    template <typename T>
    static void LogError(const T& message) {
        Log(message, DebugType::Error);
    }
    template <typename T>
    static void LogMeta(const T& message) {
        Log(message, DebugType::Meta);
    }
    /// The common information line; it is written under Meta, as every informational rules line always was.
    template <typename T>
    static void LogInfo(const T& message) {
        Log(message, DebugType::Meta);
    }
    /// Battle lines are plain: no prefix and no listeners.
    template <typename T>
    static void LogBattle(const T& message) {
        Log(message);
    }

    /// Asks the host to pause the game.
    static void Break() { Logger().Break(); }

    static Connection RegisterLogListener(DebugType type, EngineLogger::Listener callback) {
        return Logger().RegisterLogListener(type, std::move(callback));
    }
    static Connection RegisterLogListener(DebugType type, const Owned& owner, EngineLogger::Listener callback) {
        return Logger().RegisterLogListener(type, owner, std::move(callback));
    }

    /// Installs where lines go (the game's engine log, a test's recorder); null writes to standard error.
    static void SetSink(std::shared_ptr<LogSink> sink) { Logger().SetSink(std::move(sink)); }

    /// The logger behind the facade, created on first use and kept for the whole run.
    static EngineLogger& Logger();
};

}  // namespace vh
