#pragma once

#include <cstdio>
#include <string_view>

#include "base/logging/logger.h"

namespace vh {

/// Writes log lines to standard output. Nothing creates one: the game logs through Debug.
class ConsoleLogger final : public ILogger {
public:
    void Log(std::string_view message, DebugType type) override {
        const std::string_view name = EnumName(type);
        std::printf("[%.*s]: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                    message.data());
    }
    void Log(std::string_view message) override {
        std::printf("%.*s\n", static_cast<int>(message.size()), message.data());
    }
};

}  // namespace vh
