#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/input/input_state.h"

namespace vh {

/// What the player did in one frame, as the UI sees it: the pointer side of the frame's input state, which the UI
/// system consumes as it dispatches (a finger that ended is dropped after its events).
struct UiInput {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld = false;  ///< the primary button
    bool mouseDown = false;  ///< went down this frame
    bool mouseUp = false;    ///< went up this frame
    float wheel = 0.0f;      ///< wheel steps this frame, positive away from the player
    std::string text;        ///< text typed this frame, UTF-8
    bool returnPressed = false;
    bool backspacePressed = false;

    /// The pointer side of a frame's input state.
    static UiInput From(const InputState& input);
};

}  // namespace vh
