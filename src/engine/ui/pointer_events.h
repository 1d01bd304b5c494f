#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace vh {

class Node;

/// What a UI element is told about a pointer (a finger or the mouse), in screen pixels from the bottom left.
struct PointerEvent {
    int64_t pointerId = 0;  ///< the finger, or -1 for the mouse
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};   ///< movement since the last event of this pointer
    float scroll = 0.0f;     ///< wheel steps, for scroll events
    uint64_t frame = 0;      ///< the frame the event was raised in
    Node* target = nullptr;  ///< the topmost element under the pointer, or nullptr
    bool dragging = false;
    bool eligibleForClick = false;  ///< false once a drag went past the threshold
};

// Elements answer the events they implement; an event goes to the nearest node at or above the element under the
// pointer that has an enabled component answering it.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
/// Begin, move and end of a drag; a drag starts once the pointer moved past the threshold, and cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Whether a press now may become this handler's drag; one that declines leaves the drag to those above.
    [[nodiscard]] virtual bool AcceptsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};
/// Told when the selection (the focused input field) moves away.
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace vh

namespace vh {

class InputState;

/// The selected element is told of the frame's typed text and editing keys.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(const InputState& input) = 0;
};

}  // namespace vh
