#pragma once

namespace vh {

/// Puts every piece of game-wide state of the rules back as it was at start: the model registry, the timers and
/// delayed actions, the event bus and the log's listeners. Tests call it between cases; a new game calls it before
/// it builds anything. Later layers add their own state here.
void ResetStaticState();

}  // namespace vh
