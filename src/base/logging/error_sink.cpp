#include "base/logging/error_sink.h"

#include <array>
#include <cstdio>
#include <utility>

#include "base/logging/log.h"

namespace vh {
namespace {

// Error lines that a normal run writes by design, matched as substrings. Each entry says why it is not a fault.
// The engine itself writes none on a normal path; the game hands its own to `Expect`.
constexpr std::array<std::string_view, 0> kExpectedLines{};

}  // namespace

ErrorSink::ErrorSink(bool echo) : _echo(echo) {
    _sink = Log::AddSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info || (level == LogLevel::Warning && !_warnings.load()) || IsExpected(line)) {
            return;
        }
        if (_echo.load()) {
            std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning",
                         static_cast<int>(line.size()), line.data());
        }
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

ErrorSink::~ErrorSink() {
    Log::RemoveSink(_sink);
}

std::vector<std::string> ErrorSink::Take() {
    std::lock_guard lock(_mutex);
    return std::exchange(_lines, {});
}

std::size_t ErrorSink::Pending() const {
    std::lock_guard lock(_mutex);
    return _lines.size();
}

void ErrorSink::Expect(std::string text) {
    std::lock_guard lock(_mutex);
    _expected.push_back(std::move(text));
}

void ErrorSink::GatherWarnings(bool gather) {
    _warnings = gather;
}

void ErrorSink::SetEcho(bool echo) {
    _echo = echo;
}

bool ErrorSink::IsExpected(std::string_view line) const {
    for (std::string_view expected : kExpectedLines) {
        if (line.find(expected) != std::string_view::npos) {
            return true;
        }
    }
    std::lock_guard lock(_mutex);
    for (const std::string& expected : _expected) {
        if (line.find(expected) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace vh
