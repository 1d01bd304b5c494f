#pragma once

#include "base/reflection.h"
#include "base/signal.h"

namespace vh {

/// The console commands of the game: each public method listed below is a command by its own name.
class TestCommands final {
public:
    /// Raised by StartAssault: the school's assault mode starts as if for the first time, past its cooldown.
    static inline Signal<> AssaultRequested;

    /// The shell connects the school's assault component, which starts with force on and first-time off.
    void StartAssault() { AssaultRequested(); }

    VH_METHODS(TestCommands, StartAssault);
};

}  // namespace vh
