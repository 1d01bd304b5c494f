#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/logging/debug_type.h"
#include "base/logging/log_sink.h"
#include "base/logging/log.h"
#include "base/logging/logger.h"

namespace vh {

/// The callbacks that hear one category's finished lines.
class ConcreteLogListener final {
public:
    explicit ConcreteLogListener(DebugType type) : Type(type) {}

    const DebugType Type;
    Signal<const std::string&> Callback;

    void OnLog(const std::string& message) const {
        if (Callback.Count() > 0) {
            Callback(message);
        }
    }
};

/// Formats categorised lines as "[Category]: message", writes every line into the one log (`Log`, at the level its
/// category names: errors and warnings of any kind at theirs, the rest as information) and hands categorised ones to
/// the listeners of their category. A sink set here takes the lines instead: a test's recorder, or a quiet one.
class EngineLogger final : public ILogger {
public:
    using Listener = std::function<void(const std::string&)>;

    void Log(std::string_view message, DebugType type) override;
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) { Log(message, DebugType::Warning); }
    void LogError(std::string_view message) { Log(message, DebugType::Error); }

    /// Writes a line with the Magic prefix to the sink alone, bypassing the drop rule and the listeners.
    void LogMagic(std::string_view message);

    void Break();

    /// Drops a category from now on (Normal lines are never dropped).
    void IgnoreLog(DebugType type);

    /// Text is not coloured in this log; the text comes back unchanged.
    static std::string ColorizeText(std::string_view text) { return std::string(text); }

    /// Adds a callback for a category. The same callback added twice is called twice.
    Connection RegisterLogListener(DebugType type, Listener callback);
    Connection RegisterLogListener(DebugType type, const Owned& owner, Listener callback);

    /// Replaces where lines go; null writes them into the one log.
    void SetSink(std::shared_ptr<LogSink> sink) { _sink = std::move(sink); }
    [[nodiscard]] const std::shared_ptr<LogSink>& Sink() const { return _sink; }

    /// Forgets listeners and ignored categories; the sink, which belongs to the host, stays.
    void Reset();

private:
    ConcreteLogListener& ListenerFor(DebugType type);
    void Write(std::string_view line, LogLevel level);
    static LogLevel LevelOf(DebugType type);

    std::vector<DebugType> _ignoredLogs;
    std::vector<std::unique_ptr<ConcreteLogListener>> _logListeners;
    std::shared_ptr<LogSink> _sink;
};

}  // namespace vh
