/*
 * Forwards the game-wide reset to the resets registered with StaticReset.
 */
#include "core/framework/static_state.h"

#include "base/static_reset.h"

namespace vh {

void ResetStaticState() {
    StaticReset::All();
}

}  // namespace vh
