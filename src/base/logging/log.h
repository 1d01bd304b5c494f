#pragma once

// The one log of the program: the engine's lines and the game's (through `Debug`) both end here. Lines go to every
// installed sink; with none installed, warnings and errors go to standard error
// and the rest is dropped, so the terminal stays quiet unless something is wrong.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vh {

enum class LogLevel : uint8_t { Info, Warning, Error };

class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Installs a sink and returns its id for removal.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Logs a message only the first time it is seen (a missing sprite is reported once, not every frame).
    static void ErrorOnce(const std::string& message);
};

}  // namespace vh
