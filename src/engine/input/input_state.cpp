/*
 * Answers questions about one frame's input from the lists and flags the collector filled. The
 * primary button joins the left mouse button with the touch at the front of _touches, so the order
 * of that list decides which finger counts.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace vh {

// The pointer leads into _touches, so don't keep it past the frame.
const Touch* InputState::FindTouch(int64_t id) const {
    for (const Touch& touch : _touches) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

bool InputState::Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool InputState::KeyHeld(KeyCode key) const {
    return Contains(_keysHeld, key);
}
bool InputState::KeyPressed(KeyCode key) const {
    return Contains(_keysPressed, key);
}
bool InputState::KeyReleased(KeyCode key) const {
    return Contains(_keysReleased, key);
}

bool InputState::PrimaryHeld() const {
    // When the front finger lifts, another finger still down counts here only from the next frame,
    // once it has moved to the front.
    const bool fingerHeld = !_touches.empty() && _touches.front().phase != TouchPhase::Ended &&
                            _touches.front().phase != TouchPhase::Cancelled;
    return MouseHeld(MouseButton::Left) || fingerHeld;
}

bool InputState::PrimaryDown() const {
    return MouseDown(MouseButton::Left) || (!_touches.empty() && _touches.front().phase == TouchPhase::Began);
}

bool InputState::PrimaryUp() const {
    const bool fingerUp = !_touches.empty() && (_touches.front().phase == TouchPhase::Ended ||
                                                _touches.front().phase == TouchPhase::Cancelled);
    return MouseUp(MouseButton::Left) || fingerUp;
}

glm::vec2 InputState::PointerPosition() const {
    // A finger that has just lifted is still listed, so its last position is reported in the frame
    // of its release.
    return _touches.empty() ? _mousePosition : _touches.front().position;
}

bool InputState::AnyHeld() const {
    return !_keysHeld.empty() || _mouseHeld[0] || _mouseHeld[1] || _mouseHeld[2] || PrimaryHeld() ||
           std::any_of(_touches.begin(), _touches.end(), [](const Touch& touch) {
               return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
           });
}

}  // namespace vh
