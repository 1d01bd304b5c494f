#pragma once

#include "base/signal.h"

namespace vh {

/// What the scene's behaviours hear of the school's loading: the school model raises GameLoadingFinished once its
/// loading has finished, and offers the same signal as its own static event.
struct GameLoadingEvents final {
    GameLoadingEvents() = delete;

    /// Raised once the school has loaded and play can begin.
    static inline Signal<> GameLoadingFinished;
};

}  // namespace vh
