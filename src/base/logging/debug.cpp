#include "base/logging/debug.h"

namespace vh {

EngineLogger& Debug::Logger() {
    static EngineLogger logger;
    return logger;
}

}  // namespace vh
