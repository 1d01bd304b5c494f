#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"

namespace vh {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };
VH_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

enum class MouseButton : uint8_t { Left, Right, Middle };
VH_ENUM(MouseButton, Left, Right, Middle);

/// A key by its SDL key code; SDL_GetKeyFromName gives it from a name ("Return", "F9", "Left Shift", "S").
using KeyCode = int32_t;

/// One finger on the screen in this frame.
struct Touch {
    int64_t id = 0;
    glm::vec2 position{0.0f};  ///< pixels, origin at the bottom left, y up
    glm::vec2 delta{0.0f};     ///< movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing, fixed for one frame: filled once at the start of the frame's input step, from SDL's
/// events or from injected ones, and read by everything after. Positions are in pixels with the origin at the
/// bottom left, y up. The first finger also answers the primary button's questions, so a tap works like a click.
class InputState final {
public:
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }
    [[nodiscard]] const Touch* FindTouch(int64_t id) const;

    [[nodiscard]] bool MouseHeld(MouseButton button) const { return _mouseHeld[Index(button)]; }
    [[nodiscard]] bool MouseDown(MouseButton button) const { return _mouseDown[Index(button)]; }
    [[nodiscard]] bool MouseUp(MouseButton button) const { return _mouseUp[Index(button)]; }
    [[nodiscard]] glm::vec2 MousePosition() const { return _mousePosition; }
    /// Wheel steps this frame, positive away from the player.
    [[nodiscard]] float Wheel() const { return _wheel; }

    /// The primary button: the left mouse button or the first finger.
    [[nodiscard]] bool PrimaryHeld() const;
    [[nodiscard]] bool PrimaryDown() const;
    [[nodiscard]] bool PrimaryUp() const;
    /// The first finger's position while there is one, else the mouse's.
    [[nodiscard]] glm::vec2 PointerPosition() const;

    [[nodiscard]] bool KeyHeld(KeyCode key) const;
    [[nodiscard]] bool KeyPressed(KeyCode key) const;
    [[nodiscard]] bool KeyReleased(KeyCode key) const;
    /// Text typed this frame, UTF-8.
    [[nodiscard]] const std::string& Text() const { return _text; }

    /// Whether any key, button or finger is down.
    [[nodiscard]] bool AnyHeld() const;
    [[nodiscard]] float Dpi() const { return _dpi; }

private:
    friend class InputCollector;
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
    static bool Contains(const std::vector<KeyCode>& keys, KeyCode key);

    std::vector<Touch> _touches;
    bool _mouseHeld[3] = {};
    bool _mouseDown[3] = {};
    bool _mouseUp[3] = {};
    glm::vec2 _mousePosition{0.0f};
    float _wheel = 0.0f;
    std::vector<KeyCode> _keysHeld;
    std::vector<KeyCode> _keysPressed;
    std::vector<KeyCode> _keysReleased;
    std::string _text;
    float _dpi = 96.0f;
};

}  // namespace vh
