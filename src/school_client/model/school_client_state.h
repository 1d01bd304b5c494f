#pragma once

namespace vh {

/// Forgets the school client's game-wide state: its static events, hooks and the screens' seams. The rules' reset
/// cannot see the client, so the shell calls this beside it.
void ResetSchoolClientState();

}  // namespace vh
