#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <variant>

#include "engine/input/input_state.h"

namespace vh {

class World;

/// Gathers input between frames and turns it into one InputState per frame. Events come from SDL or are injected
/// by a test driver; both go through the same queue, so a driven run sees exactly what a player's would.
///
/// An event that would undo something that happened in the same frame (a finger lifted in the frame it touched
/// down, a key released in the frame it was pressed) waits for the next frame, with everything after it, so that no
/// press goes unseen.
class InputCollector final {
public:
    InputCollector() = default;
    ~InputCollector();
    InputCollector(const InputCollector&) = delete;
    InputCollector& operator=(const InputCollector&) = delete;

    /// Turns off SDL's mouse events made from touches, and touches made from the mouse; call before SDL_Init.
    static void ConfigureSdlHints();

    /// Builds the frame's state at the start of the world's input step.
    void AttachTo(World& world);

    /// Takes an SDL event; `windowSize` turns SDL's top-left pixels and normalised finger positions into ours.
    /// Answers whether it was an input event.
    bool HandleSdlEvent(const SDL_Event& event, glm::vec2 windowSize);

    // Injected input, in our coordinates (origin at the bottom left).
    void TouchDown(int64_t finger, glm::vec2 position);
    void TouchMove(int64_t finger, glm::vec2 position);
    void TouchUp(int64_t finger);
    void TouchCancel(int64_t finger);
    void MouseMove(glm::vec2 position);
    void MouseButtonDown(MouseButton button);
    void MouseButtonUp(MouseButton button);
    void MouseWheel(float steps);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TypeText(std::string_view text);
    void SetDpi(float dpi) { _dpi = dpi; }

    /// A point given from the top left (the driver's, SDL's) in our coordinates.
    [[nodiscard]] static glm::vec2 FromTopLeft(glm::vec2 point, float height) { return {point.x, height - point.y}; }

    /// Applies the waiting events and makes the new frame's state.
    void BeginFrame();
    [[nodiscard]] const InputState& State() const { return _state; }
    [[nodiscard]] std::size_t Waiting() const { return _events.size(); }

private:
    enum class Kind : uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };
    struct Event {
        Kind kind;
        int64_t id = 0;  // finger, button or key
        glm::vec2 value{0.0f};
        std::string text;
    };
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& event);

    std::deque<Event> _events;
    InputState _state;
    float _dpi = 96.0f;
    World* _world = nullptr;
    int _system = 0;
};

}  // namespace vh
