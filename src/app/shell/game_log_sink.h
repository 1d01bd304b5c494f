#pragma once

#include <string_view>

namespace vh {

class ErrorSink;

/// What the game counts as a fault in the one log: error and warning lines of every kind, from the engine and from
/// the game's `Debug` alike, except the few the game writes on a normal path by design. The driver's `errors` and the
/// windowed game's terminal read them from the program's `ErrorSink`.
class GameLogSink final {
public:
    /// Makes the sink gather the game's faults, echoing them to standard error when asked.
    static void Watch(ErrorSink& errors, bool echo);

    /// Whether the line is one the game writes on a normal path by design.
    [[nodiscard]] static bool IsExpected(std::string_view line);
};

}  // namespace vh
