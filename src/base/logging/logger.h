#pragma once

#include <string_view>

#include "base/logging/debug_type.h"

namespace vh {

/// Something that writes log lines: a categorised one, or a plain one without category.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message, DebugType type) = 0;
    virtual void Log(std::string_view message) = 0;
};

}  // namespace vh
