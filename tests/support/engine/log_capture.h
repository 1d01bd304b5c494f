#pragma once

#include <string>
#include <vector>

#include "base/logging/log.h"

namespace vh::test {

/// Collects the error and warning lines logged while it lives.
class LogCapture final {
public:
    LogCapture() {
        _id = Log::AddSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) {
                lines.emplace_back(line);
            }
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveSink(_id); }

    std::vector<std::string> lines;

private:
    int _id = 0;
};

}  // namespace vh::test
