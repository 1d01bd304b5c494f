#include "app/shell/game_log_sink.h"

#include <array>
#include <string>

#include "base/logging/error_sink.h"

namespace vh {
namespace {

// Fault lines a normal run writes by design, matched as substrings; each entry says why it is not a fault.
constexpr std::array<std::string_view, 4> kExpectedLines{
    // A job room takes its places when it is placed and takes them again when its build completes at level 1, so
    // every finished job room warns once that it already has them.
    "is already registered in rents",
    // A fighter hit by a second status of a kind it already shows keeps the one it has.
    "Unit contains effect: ",
    // The last blows of a fight look for a target after the other side has fallen.
    "Target dont found!",
    // A fighter whose fall did not take its lying clip is laid down again a few frames later.
    "TryFixDeadAnimation FIX - ",
};

}  // namespace

void GameLogSink::Watch(ErrorSink& errors, bool echo) {
    errors.GatherWarnings(true);
    errors.SetEcho(echo);
    for (std::string_view expected : kExpectedLines) {
        errors.Expect(std::string(expected));
    }
}

bool GameLogSink::IsExpected(std::string_view line) {
    for (std::string_view expected : kExpectedLines) {
        if (line.find(expected) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace vh
