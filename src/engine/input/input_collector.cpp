/*
 * Queues input between frames and folds it into the InputState when a frame starts. HandleSdlEvent
 * converts SDL's events and hands them to the same methods a driver calls, which only append to
 * _events. BeginFrame clears what lasted one frame, then lets Apply take events from the front
 * until the queue is empty or one refuses. Held buttons, keys and touches carry over in _state,
 * while presses, releases, wheel steps and text last a single frame.
 */
#include "engine/input/input_collector.h"

#include <algorithm>
#include <optional>

#include "engine/scene/world.h"

namespace vh {
namespace {

std::optional<MouseButton> ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputCollector::ConfigureSdlHints() {
    // With these on, one tap could arrive both as a finger and as a click. HandleSdlEvent also
    // drops such events, by their device id.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

InputCollector::~InputCollector() {
    // The system's lambda holds this collector, so it has to go first. The world is a plain
    // pointer and must still be alive here.
    if (_world) {
        _world->RemoveSystem(_system);
    }
}

void InputCollector::AttachTo(World& world) {
    // Attaching again must not leave the old system running: a second BeginFrame in the same frame
    // would wipe the presses the first one showed.
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _world = &world;
    // First in the input step: the UI's events read the state this builds.
    _system = world.AddSystem(
        FrameStep::Input, [this](const FrameTime&) { BeginFrame(); }, -1000);
}

bool InputCollector::HandleSdlEvent(const SDL_Event& event, glm::vec2 windowSize) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return true;  // made from the mouse: the mouse events are the real ones
            }
            // SDL gives finger positions from 0 to 1 with y down. In an 800 by 600 window (0.25,
            // 0.25) becomes (200, 450).
            const glm::vec2 position{event.tfinger.x * windowSize.x, (1.0f - event.tfinger.y) * windowSize.y};
            const int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                TouchDown(finger, position);
            } else if (event.type == SDL_FINGERMOTION) {
                TouchMove(finger, position);
            } else {
                TouchUp(finger);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                MouseMove(FromTopLeft({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                                      windowSize.y));
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // The move is queued first, so the press or release happens at its own position even
            // if no motion event came before it. A button outside the three known ones still moves
            // the pointer.
            MouseMove(
                FromTopLeft({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, windowSize.y));
            if (auto button = ButtonOf(event.button.button)) {
                event.type == SDL_MOUSEBUTTONDOWN ? MouseButtonDown(*button) : MouseButtonUp(*button);
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                MouseWheel(static_cast<float>(event.wheel.y) * direction);
            }
            return true;
        case SDL_KEYDOWN:
            if (!event.key.repeat) {
                KeyDown(event.key.keysym.sym);
            }
            return true;
        case SDL_KEYUP:
            KeyUp(event.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            TypeText(event.text.text);
            return true;
        default:
            return false;
    }
}

void InputCollector::TouchDown(int64_t finger, glm::vec2 position) {
    _events.push_back({Kind::TouchDown, finger, position, {}});
}
void InputCollector::TouchMove(int64_t finger, glm::vec2 position) {
    _events.push_back({Kind::TouchMove, finger, position, {}});
}
void InputCollector::TouchUp(int64_t finger) {
    _events.push_back({Kind::TouchUp, finger, {}, {}});
}
void InputCollector::TouchCancel(int64_t finger) {
    _events.push_back({Kind::TouchCancel, finger, {}, {}});
}
void InputCollector::MouseMove(glm::vec2 position) {
    _events.push_back({Kind::MouseMove, 0, position, {}});
}
void InputCollector::MouseButtonDown(MouseButton button) {
    _events.push_back({Kind::MouseDown, static_cast<int64_t>(button), {}, {}});
}
void InputCollector::MouseButtonUp(MouseButton button) {
    _events.push_back({Kind::MouseUp, static_cast<int64_t>(button), {}, {}});
}
void InputCollector::MouseWheel(float steps) {
    _events.push_back({Kind::Wheel, 0, {steps, 0.0f}, {}});
}
void InputCollector::KeyDown(KeyCode key) {
    _events.push_back({Kind::KeyDown, key, {}, {}});
}
void InputCollector::KeyUp(KeyCode key) {
    _events.push_back({Kind::KeyUp, key, {}, {}});
}
void InputCollector::TypeText(std::string_view text) {
    // Copied, because the view may point into an SDL event that is gone by the time the frame
    // begins.
    _events.push_back({Kind::Text, 0, {}, std::string(text)});
}

void InputCollector::BeginFrame() {
    InputState& state = _state;
    // A finished touch stays listed for the frame in which it ended. It leaves here, before new
    // events are applied, so the same finger id can begin a new touch.
    std::erase_if(state._touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : state._touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = glm::vec2(0.0f);
    }
    std::fill(std::begin(state._mouseDown), std::end(state._mouseDown), false);
    std::fill(std::begin(state._mouseUp), std::end(state._mouseUp), false);
    state._keysPressed.clear();
    state._keysReleased.clear();
    state._wheel = 0.0f;
    state._text.clear();
    state._dpi = _dpi;
    // An event is removed only once applied, so a refused one stays in front and the order holds.
    // After the clearing above nothing refuses the first event, so the queue moves on every frame.
    // A press, release and press of one key queued together take three frames.
    while (!_events.empty() && Apply(_events.front())) {
        _events.pop_front();
    }
}

bool InputCollector::Apply(const Event& event) {
    InputState& state = _state;
    // The id is looked up as a finger and converted to a button and a key whatever the kind, and
    // each case uses the reading that fits. The clamp keeps the button index inside the
    // three-element arrays.
    auto touch =
        std::find_if(state._touches.begin(), state._touches.end(), [&](const Touch& t) { return t.id == event.id; });
    const bool hasTouch = touch != state._touches.end();
    const auto button = static_cast<std::size_t>(std::clamp<int64_t>(event.id, 0, 2));
    const auto key = static_cast<KeyCode>(event.id);
    switch (event.kind) {
        case Kind::TouchDown:
            if (!hasTouch) {
                state._touches.push_back({event.id, event.value, glm::vec2(0.0f), TouchPhase::Began});
                return true;
            }
            if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) {
                return false;  // the same finger again: its new touch starts next frame
            }
            [[fallthrough]];  // a finger already down that reports down again has moved
        case Kind::TouchMove:
            if (hasTouch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Cancelled) {
                // Moves in one frame add up: x going from 10 to 13 and then to 20 gives a delta of
                // 10.
                touch->delta += event.value - touch->position;
                touch->position = event.value;
                // Began has to outlast a move in the same frame, or PrimaryDown would miss the
                // touch.
                if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            return true;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            // A lift for an unknown or finished finger is used up without effect; refusing an
            // unknown one would block the queue for good.
            if (!hasTouch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) {
                return true;
            }
            if (touch->phase == TouchPhase::Began) {
                return false;
            }
            touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            return true;
        case Kind::MouseMove:
            state._mousePosition = event.value;
            return true;
        case Kind::MouseDown:
            // A release already shown this frame makes the press wait, so _mouseDown and _mouseUp
            // are never both set for one button.
            if (state._mouseUp[button]) {
                return false;
            }
            state._mouseDown[button] = !state._mouseHeld[button];
            state._mouseHeld[button] = true;
            return true;
        case Kind::MouseUp:
            if (state._mouseDown[button]) {
                return false;
            }
            state._mouseUp[button] = state._mouseHeld[button];
            state._mouseHeld[button] = false;
            return true;
        case Kind::Wheel:
            state._wheel += event.value.x;
            return true;
        case Kind::KeyDown:
            if (InputState::Contains(state._keysReleased, key)) {
                return false;
            }
            // A key already held adds nothing, which keeps both lists free of duplicates.
            if (!InputState::Contains(state._keysHeld, key)) {
                state._keysHeld.push_back(key);
                state._keysPressed.push_back(key);
            }
            return true;
        case Kind::KeyUp:
            if (InputState::Contains(state._keysPressed, key)) {
                return false;
            }
            // A release without a known press is dropped, so KeyReleased answers only for keys
            // that were held.
            if (InputState::Contains(state._keysHeld, key)) {
                std::erase(state._keysHeld, key);
                state._keysReleased.push_back(key);
            }
            return true;
        case Kind::Text:
            state._text += event.text;
            return true;
    }
    return true;
}

}  // namespace vh
