/*
 * Turns a message and its category into one line, writes it, then hands the same text to that
 * category's listeners. Write picks the destination: the installed sink, or the program-wide Log
 * when there is none. A category has at most one ConcreteLogListener, which ListenerFor creates on
 * demand and which holds all its callbacks. Uncategorised lines go straight to Write.
 */
#include "base/logging/engine_logger.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/logging/log.h"

namespace vh {

void EngineLogger::Log(std::string_view message, DebugType type) {
    // Magic lines stop here, before listeners too; LogMagic is the way to write one.
    if (type == DebugType::Magic) {
        return;
    }
    // Normal passes even after IgnoreLog has stored it.
    if (type != DebugType::Normal && std::ranges::find(_ignoredLogs, type) != _ignoredLogs.end()) {
        return;
    }
    const std::string_view name = EnumName(type);
    // A value without a name shows its number: 99 gives "[99]: text".
    const std::string text =
        name.empty() ? fmt::format("[{}]: {}", ToUnderlying(type), message) : fmt::format("[{}]: {}", name, message);
    Write(text, LevelOf(type));
    // A listener may register another; walk by index so the list may grow.
    for (std::size_t i = 0; i < _logListeners.size(); ++i) {
        if (_logListeners[i]->Type == type) {
            _logListeners[i]->OnLog(text);
        }
    }
}

void EngineLogger::Log(std::string_view message) {
    Write(message, LogLevel::Info);
}

void EngineLogger::LogMagic(std::string_view message) {
    Write(fmt::format("[Magic]: {}", message), LogLevel::Info);
}

void EngineLogger::Break() {
    if (_sink) {
        _sink->Break();
    }
}

void EngineLogger::IgnoreLog(DebugType type) {
    if (std::ranges::find(_ignoredLogs, type) == _ignoredLogs.end()) {
        _ignoredLogs.push_back(type);
    }
}

Connection EngineLogger::RegisterLogListener(DebugType type, Listener callback) {
    return ListenerFor(type).Callback.Connect(std::move(callback));
}

Connection EngineLogger::RegisterLogListener(DebugType type, const Owned& owner, Listener callback) {
    return ListenerFor(type).Callback.Connect(owner, std::move(callback));
}

void EngineLogger::Reset() {
    _ignoredLogs.clear();
    _logListeners.clear();
}

ConcreteLogListener& EngineLogger::ListenerFor(DebugType type) {
    const auto found =
        std::ranges::find_if(_logListeners, [type](const auto& listener) { return listener->Type == type; });
    if (found != _logListeners.end()) {
        return **found;
    }
    // Held by pointer so that a listener keeps its address when the vector grows, even while its
    // own OnLog is running.
    return *_logListeners.emplace_back(std::make_unique<ConcreteLogListener>(type));
}

LogLevel EngineLogger::LevelOf(DebugType type) {
    switch (type) {
        case DebugType::Error:
        case DebugType::NetError:
            return LogLevel::Error;
        case DebugType::Warning:
        case DebugType::NetWarning:
            return LogLevel::Warning;
        default:
            return LogLevel::Info;
    }
}

void EngineLogger::Write(std::string_view line, LogLevel level) {
    // The sink receives the text alone; the level matters only to Log.
    if (_sink) {
        _sink->Write(line);
        return;
    }
    ::vh::Log::Write(level, line);
}

}  // namespace vh
