#include "app/shell/game_log_sink.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"

namespace vh {
namespace {

constexpr std::array<std::string_view, 4> kFaultPrefixes{"[Error]", "[Warning]", "[NetError]", "[NetWarning]"};

// Fault lines a normal run writes by design, matched as substrings; each entry says why it is not a fault.
constexpr std::array<std::string_view, 1> kExpectedLines{
    // A job room takes its places when it is placed and takes them again when its build completes at level 1, so
    // every finished job room warns once that it already has them.
    "is already registered in rents",
};

}  // namespace

bool GameLogSink::IsFault(std::string_view line) {
    for (std::string_view prefix : kFaultPrefixes) {
        if (line.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

bool GameLogSink::IsExpected(std::string_view line) {
    for (std::string_view expected : kExpectedLines) {
        if (line.find(expected) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

void GameLogSink::Break() {
    if (_previous) {
        _previous->Break();
    }
}

void GameLogSink::Write(std::string_view line) {
    Log::Write(LogLevel::Info, line);
    if (_previous) {
        _previous->Write(line);
    }
    if (!IsFault(line) || IsExpected(line)) {
        return;
    }
    if (_echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    std::lock_guard lock(_mutex);
    _faults.emplace_back(line);
}

std::vector<std::string> GameLogSink::Take() {
    std::lock_guard lock(_mutex);
    return std::exchange(_faults, {});
}

}  // namespace vh
