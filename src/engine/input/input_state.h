#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"

namespace vh {

/// The phase of one finger in this frame.
enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };
VH_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

enum class MouseButton : uint8_t { Left, Right, Middle };
VH_ENUM(MouseButton, Left, Right, Middle);

/// A key by its SDL key code; SDL_GetKeyFromName gives it from a name ("Return", "F9", "Left Shift", "S").
using KeyCode = int32_t;

/// One finger, in screen pixels with the origin at the bottom left and y up.
struct Touch {
    int64_t id = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 delta{0.0f};  ///< movement since the last frame
};

/// What the player did in one frame: built once at the start of the frame's input step, from SDL's events or from
/// injected ones (InputCollector), and read by everything after. Positions are in pixels with the origin at the
/// bottom left, y up. The first finger also answers the primary button's questions, so a tap works like a click.
struct InputState {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld = false;  ///< the primary (left) mouse button
    bool mouseDown = false;  ///< went down this frame
    bool mouseUp = false;    ///< went up this frame
    float wheel = 0.0f;      ///< wheel steps this frame, positive away from the player
    std::string text;        ///< text typed this frame, UTF-8
    bool returnPressed = false;
    bool backspacePressed = false;

    std::array<bool, 2> otherHeld{};  ///< right and middle buttons
    std::array<bool, 2> otherDown{};
    std::array<bool, 2> otherUp{};
    std::vector<KeyCode> keysHeld;
    std::vector<KeyCode> keysPressed;   ///< went down this frame
    std::vector<KeyCode> keysReleased;  ///< went up this frame
    float dpi = 96.0f;

    [[nodiscard]] const Touch* FindTouch(int64_t id) const;

    [[nodiscard]] bool MouseHeld(MouseButton button) const;
    [[nodiscard]] bool MouseDown(MouseButton button) const;
    [[nodiscard]] bool MouseUp(MouseButton button) const;

    /// The primary button: the left mouse button or the first finger.
    [[nodiscard]] bool PrimaryHeld() const;
    [[nodiscard]] bool PrimaryDown() const;
    [[nodiscard]] bool PrimaryUp() const;
    /// The first finger's position while there is one, else the mouse's.
    [[nodiscard]] glm::vec2 PointerPosition() const;

    [[nodiscard]] bool KeyHeld(KeyCode key) const;
    [[nodiscard]] bool KeyPressed(KeyCode key) const;
    [[nodiscard]] bool KeyReleased(KeyCode key) const;

    /// Whether any key, button or finger is down.
    [[nodiscard]] bool AnyHeld() const;
};

}  // namespace vh
