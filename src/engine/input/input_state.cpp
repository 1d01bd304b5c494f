#include "engine/input/input_state.h"

#include <algorithm>

namespace vh {
namespace {

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsDown(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled;
}

}  // namespace

const Touch* InputState::FindTouch(int64_t id) const {
    for (const Touch& touch : touches) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

bool InputState::MouseHeld(MouseButton button) const {
    return button == MouseButton::Left ? mouseHeld : otherHeld[static_cast<std::size_t>(button) - 1];
}
bool InputState::MouseDown(MouseButton button) const {
    return button == MouseButton::Left ? mouseDown : otherDown[static_cast<std::size_t>(button) - 1];
}
bool InputState::MouseUp(MouseButton button) const {
    return button == MouseButton::Left ? mouseUp : otherUp[static_cast<std::size_t>(button) - 1];
}

bool InputState::KeyHeld(KeyCode key) const {
    return Contains(keysHeld, key);
}
bool InputState::KeyPressed(KeyCode key) const {
    return Contains(keysPressed, key);
}
bool InputState::KeyReleased(KeyCode key) const {
    return Contains(keysReleased, key);
}

bool InputState::PrimaryHeld() const {
    return mouseHeld || (!touches.empty() && IsDown(touches.front()));
}

bool InputState::PrimaryDown() const {
    return mouseDown || (!touches.empty() && touches.front().phase == TouchPhase::Began);
}

bool InputState::PrimaryUp() const {
    return mouseUp || (!touches.empty() && !IsDown(touches.front()));
}

glm::vec2 InputState::PointerPosition() const {
    return touches.empty() ? mousePosition : touches.front().position;
}

bool InputState::AnyHeld() const {
    return !keysHeld.empty() || mouseHeld || otherHeld[0] || otherHeld[1] ||
           std::any_of(touches.begin(), touches.end(), IsDown);
}

}  // namespace vh
