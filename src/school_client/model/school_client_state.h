#pragma once

namespace vh {

/// Forgets the school client's game-wide state: its static events, hooks and the screens' seams. It is registered with
/// the one static reset, so `ResetStaticState()` runs it.
void ResetSchoolClientState();

}  // namespace vh
