#pragma once

#include "base/reflection.h"

namespace vh {

/// How long the screens' animations take, in seconds.
struct Timings {
    float uiPosition = 0.2f;
    float uiScale = 0.1f;
    float uiRotation = 0.2f;
    float zoomUnit = 0.3f;  // not read by the game
    VH_FIELDS(Timings, uiPosition, uiScale, uiRotation, zoomUnit);

    /// Hands the durations to the screens' animations.
    void Init() const;
};

}  // namespace vh
