#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging/debug.h"

namespace vh::test {

/// Records every line written through the log while it lives, then puts the previous sink back.
class LogCapture final {
public:
    LogCapture() : _previous(Debug::Logger().Sink()), _sink(std::make_shared<Sink>()) { Debug::SetSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Debug::SetSink(_previous); }

    [[nodiscard]] const std::vector<std::string>& Lines() const { return _sink->lines; }
    [[nodiscard]] int Breaks() const { return _sink->breaks; }

    /// The number of lines that begin with the prefix, "[Warning]" for instance.
    [[nodiscard]] std::size_t CountStartingWith(std::string_view prefix) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(_sink->lines, [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    void Clear() { _sink->lines.clear(); }

private:
    struct Sink final : LogSink {
        std::vector<std::string> lines;
        int breaks = 0;
        void Write(std::string_view line) override { lines.emplace_back(line); }
        void Break() override { ++breaks; }
    };

    std::shared_ptr<LogSink> _previous;
    std::shared_ptr<Sink> _sink;
};

}  // namespace vh::test
