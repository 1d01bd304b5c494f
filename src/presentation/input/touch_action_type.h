#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The kinds of gesture step handed to touch targets.
enum class TouchActionType : int32_t {
    Started = 0,
    Ended = 1,
    Tapped = 2,
    PickedUp = 3,
    DragStarted = 4,
    Dragged = 5,
    DragEnded = 6,
    Zoomed = 7,
};
VH_ENUM(TouchActionType, Started, Ended, Tapped, PickedUp, DragStarted, Dragged, DragEnded, Zoomed);

}  // namespace vh
