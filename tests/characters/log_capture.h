/*
 * Registers a log sink for as long as the object lives and sorts the lines by level into public
 * lists, so a test can check exactly what was logged during its run.
 */
#pragma once

#include <string>
#include <vector>

#include "base/logging/log.h"

namespace vh::characters::testing {

/// Collects the warning and error lines logged while it lives.
class LogCapture final {
public:
    LogCapture() {
        _sink = Log::AddSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            } else if (level == LogLevel::Warning) {
                warnings.emplace_back(line);
            } else {
                // Levels other than error and warning end up here.
                infos.emplace_back(line);
            }
        });
    }
    ~LogCapture() { Log::RemoveSink(_sink); }
    // The sink holds a pointer to this object, and its destructor removes the sink by id, so a
    // copy would remove the same sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] bool ErrorContains(std::string_view text) const {
        for (const auto& line : errors) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    int _sink = 0;
};

inline std::string Fixture(std::string_view name) {
    return std::string(VH_SOURCE_DIR) + "/tests/characters/fixtures/" + std::string(name);
}

}  // namespace vh::characters::testing
