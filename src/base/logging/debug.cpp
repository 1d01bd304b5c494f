/*
 * Creates the one shared logger on first use and registers its reset with StaticReset.
 */
#include "base/logging/debug.h"

#include "base/static_reset.h"

namespace vh {

EngineLogger& Debug::Logger() {
    static EngineLogger logger;
    return logger;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Debug::Logger().Reset(); });

}  // namespace

}  // namespace vh
