#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging/log_sink.h"

namespace vh {

/// Where the game's log lines go: every line into the engine's log at information level, and the error and warning
/// lines gathered for the driver's `errors` (and, in the windowed game, written to the terminal). The lines the game
/// writes on a normal path by design are left out of the gathered ones. A sink that was installed before (a test's
/// recorder) goes on hearing every line.
class GameLogSink final : public LogSink {
public:
    GameLogSink(bool echo, std::shared_ptr<LogSink> previous) : _previous(std::move(previous)), _echo(echo) {}

    void Write(std::string_view line) override;
    void Break() override;
    [[nodiscard]] const std::shared_ptr<LogSink>& Previous() const { return _previous; }

    /// The error and warning lines gathered since the last call.
    [[nodiscard]] std::vector<std::string> Take();

    /// Whether the line reports a fault: an error or a warning of any category.
    [[nodiscard]] static bool IsFault(std::string_view line);
    /// Whether the line is one the game writes on a normal path by design.
    [[nodiscard]] static bool IsExpected(std::string_view line);

private:
    std::shared_ptr<LogSink> _previous;
    std::mutex _mutex;
    std::vector<std::string> _faults;
    bool _echo;
};

}  // namespace vh
