#pragma once

namespace vh {

/// Puts every piece of game-wide state of the rules back as it was at start: the model registry, the timers and
/// delayed actions, the event bus, the log's listeners, the random seed and the formatter's texts. Tests call it
/// between cases; a new game calls it before it builds anything. Later layers add their own state here.
void ResetStaticState();

}  // namespace vh
