#pragma once

namespace vh {

/// Puts every piece of game-wide state back as it was at start: each holder (the model registry, the timers, the
/// event bus, the log's listeners, the random seed, the screens' registries and the rest) registered its own reset
/// beside its state with StaticReset. Tests call it between cases; a shell calls it when it starts and when it ends.
void ResetStaticState();

}  // namespace vh
