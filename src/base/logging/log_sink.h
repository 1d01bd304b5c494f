#pragma once

#include <string_view>

namespace vh {

/// Where the written lines go. The rules library knows no engine: the game installs a sink that forwards to the
/// engine's log, and tests install one that records.
class LogSink {
public:
    virtual ~LogSink() = default;

    /// Writes one finished line at information level.
    virtual void Write(std::string_view line) = 0;

    /// Asks the host to pause the game; a host without a pause ignores it.
    virtual void Break() {}
};

}  // namespace vh
