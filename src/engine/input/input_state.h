#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

// TODO(engine-core input): the frame's input state is filled from SDL events or by the driver; until that lands,
// this is the part of it the UI reads. Keep the field names when the full state replaces it.

/// The phase of one finger in this frame.
enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger, in screen pixels with the origin at the bottom left and y up.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

/// What the player did in one frame, as the UI sees it.
struct InputState {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld = false;  ///< the primary button
    bool mouseDown = false;  ///< went down this frame
    bool mouseUp = false;    ///< went up this frame
    float wheel = 0.0f;      ///< wheel steps this frame, positive away from the player
    std::string text;        ///< text typed this frame, UTF-8
    bool returnPressed = false;
    bool backspacePressed = false;
};

}  // namespace vh
