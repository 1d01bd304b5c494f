#include "core/framework/static_state.h"

#include "core/logging/debug.h"

namespace vh {

void ResetStaticState() {
    Debug::Logger().Reset();
}

}  // namespace vh
