/*
 * Turns touches or the mouse into one pointer position with a phase, and that into actions raised
 * through TouchAction. Update reads the input, sets the shared static position fields, hands over
 * to OnTouchStarted, OnTouchActive or OnTouchInactive, and raises Zoomed last. The clock, camera,
 * screen and input come through _sources, whose unset entries count as zero or nothing. Init has
 * to run first, since the dead zones depend on the dpi.
 */
#include "presentation/input/game_input.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "base/static_reset.h"
#include "engine/input/input_state.h"
#include "presentation/gui/interactable_gui_item.h"
#include "presentation/settings/game_settings.h"

namespace vh {
namespace {

constexpr float kEpsilon = 0.000001f;
constexpr float kInterruptSeconds = 42.0f;

}  // namespace

void GameInput::Init(float dpi) {
    TouchState = vh::TouchState::None;
    // Dots per inch over 2.54 gives pixels per centimetre: 254 dpi makes 100 pixels, which the
    // zone's size in centimetres then scales.
    TapDeadZone = dpi / 2.54f * TAP_DEAD_ZONE_CM;
    DragDeadZone = dpi / 2.54f * DRAG_DEAD_ZONE_CM;
}

float GameInput::Now() {
    return _sources.now ? _sources.now() : 0.0f;
}

void GameInput::InterruptInput() {
    // Moving the start back makes the press look at least 42 seconds long, so its release fails
    // the click-time test for any click time up to that.
    _touchStartTime -= kInterruptSeconds;
}

bool GameInput::IsOverInteractableGUI() {
    if (InteractableGUIItem::IsOver()) {
        return true;
    }
    // The primary pointer's point, a finger's included.
    return _sources.interactableUiAt && _sources.interactableUiAt(TouchPos);
}

void GameInput::OnTouchAction(TouchActionType action) {
    // Ended, DragEnded and PickedUp are not dropped, so listeners still learn that a drag finished
    // when it ends over an item.
    const bool dropOverUi = action == TouchActionType::Started || action == TouchActionType::Tapped ||
                            action == TouchActionType::DragStarted || action == TouchActionType::Dragged ||
                            action == TouchActionType::Zoomed;
    if (dropOverUi && IsOverInteractableGUI()) {
        return;
    }
    TouchAction(action);
}

GameInput::InputInfo GameInput::GetTouchInputInfo(const vh::InputState& input) {
    const Touch& touch = input.Touches().front();
    // A different leading finger restarts the path at its own point; otherwise the gap between the
    // two fingers would count as movement.
    if (_fingerId < 0 || _fingerId != touch.id) {
        TouchPrevPos = touch.position;
    }
    _fingerId = touch.id;
    InputInfo reading{touch.position, InputState::None};
    switch (touch.phase) {
        case TouchPhase::Began:
            reading.State = InputState::JustStarted;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            reading.State = InputState::Active;
            break;
        case TouchPhase::Ended:
            reading.State = InputState::JustEnded;
            break;
        // A cancelled touch goes to OnTouchInactive as not ended: no Ended or Tapped, but a
        // running drag still gets its DragEnded.
        case TouchPhase::Cancelled:
            reading.State = InputState::None;
            break;
    }
    return reading;
}

GameInput::InputInfo GameInput::GetMouseInputInfo(const vh::InputState& input) {
    // No finger is followed now, so the next touch counts as a new one.
    _fingerId = -1;
    const glm::vec2 screen = _sources.screenSize ? _sources.screenSize() : glm::vec2(0.0f);
    InputInfo reading;
    // Clamped to the bounds that Update tests for OutOfScreen, so a mouse dragged past the edge
    // stays at the edge.
    reading.Pos = glm::clamp(input.MousePosition(), glm::vec2(0.0f), screen);
    if (input.MouseHeld(MouseButton::Left)) {
        reading.State = input.MouseDown(MouseButton::Left) ? InputState::JustStarted : InputState::Active;
    } else {
        reading.State = input.MouseUp(MouseButton::Left) ? InputState::JustEnded : InputState::None;
    }
    if (std::abs(input.Wheel()) >= kEpsilon) {
        const float scrollK = GameSettings::Meta().scrollK;
        // Only the wheel's direction counts: turns of 1 and 3 both zoom by scrollK.
        ZoomDelta = input.Wheel() < 0.0f ? -scrollK : scrollK;
    }
    return reading;
}

GameInput::InputInfo GameInput::UpdateMultiTouchZoom(const vh::InputState& input) {
    const glm::vec2 p0 = input.Touches()[0].position;
    const glm::vec2 p1 = input.Touches()[1].position;
    const glm::vec2 mid = (p0 + p1) * 0.5f;
    const float distance = glm::length(p1 - p0);
    if (IsZooming) {
        // Fingers that meet have no zoom ratio: such a frame zooms nothing rather than by infinity.
        const float z = _sources.cameraZ ? _sources.cameraZ() : 0.0f;
        // Fingers going from 100 to 125 pixels apart give 100 / 125 - 1 = -0.2; with a cameraZ of
        // -10 ZoomDelta is 2. The first frame of a pinch has no earlier distance and only records
        // one.
        ZoomDelta = (distance > 0.0f && _prevTouchDelta > 0.0f) ? (_prevTouchDelta / distance - 1.0f) * z : 0.0f;
    } else {
        IsZooming = true;
        TouchPrevPos = mid;
    }
    _prevTouchDelta = distance;
    // Active whatever the fingers' phases, so moving both together can drag by the midpoint while
    // they zoom.
    return {mid, InputState::Active};
}

void GameInput::Update(float deltaTime) {
    ZoomDelta = 0.0f;
    const vh::InputState* input = _sources.input ? _sources.input() : nullptr;
    if (!input) {
        return;
    }
    const std::size_t touches = input->Touches().size();
    InputInfo reading;
    if (touches > 2) {
        // The update stops here: position, touch state and drag stay as they were until fewer
        // fingers are down.
        InterruptInput();
        return;
    }
    if (touches == 2) {
        reading = UpdateMultiTouchZoom(*input);
    } else {
        reading = touches == 1 ? GetTouchInputInfo(*input) : GetMouseInputInfo(*input);
        if (IsZooming) {
            // The reading jumps from the midpoint to a single pointer here; without this the jump
            // would become a drag step.
            TouchPrevPos = reading.Pos;
            IsZooming = false;
        }
    }

    // Set before the switch, because the handlers and the check for interactable UI read it.
    TouchPos = reading.Pos;
    const float z = _sources.cameraZ ? _sources.cameraZ() : 0.0f;
    TouchWorldPos = _sources.screenToWorld ? _sources.screenToWorld(glm::vec3(reading.Pos, -z)) : glm::vec3(0.0f);
    const glm::vec2 screen = _sources.screenSize ? _sources.screenSize() : glm::vec2(0.0f);
    OutOfScreen = TouchPos.x < 0.0f || TouchPos.y < 0.0f || TouchPos.x > screen.x || TouchPos.y > screen.y;

    switch (reading.State) {
        case InputState::None:
            OnTouchInactive(false, touches);
            break;
        case InputState::JustStarted:
            OnTouchStarted();
            break;
        case InputState::Active:
            OnTouchActive(deltaTime);
            break;
        case InputState::JustEnded:
            OnTouchInactive(true, touches);
            break;
    }
    if (OutOfScreen) {
        ZoomDelta = 0.0f;
    }
    if (std::abs(ZoomDelta) >= kEpsilon) {
        OnTouchAction(TouchActionType::Zoomed);
    }
    // A request to skip the tap lasts until here, so it has to be set in time for the update that
    // sees the release.
    SkipTap = false;
}

void GameInput::OnTouchStarted() {
    TouchState = vh::TouchState::Started;
    TouchPrevPos = TouchPos;
    TouchDelta = glm::vec2(0.0f);
    TouchWorldDelta = glm::vec3(0.0f);
    _touchStartTime = Now();
    _pickedUpLeftTime = GameSettings::Meta().pickupTime;
    // A new touch starts its own path: a drag just before it must not make a still tap count as a drag.
    _sumTouchDelta = 0.0f;
    OnTouchAction(TouchActionType::Started);
}

void GameInput::OnTouchActive(float deltaTime) {
    TouchDelta = OutOfScreen ? glm::vec2(0.0f) : TouchPos - TouchPrevPos;
    const float k = _sources.screenToWorldK ? _sources.screenToWorldK() : 0.0f;
    TouchWorldDelta = glm::vec3(TouchDelta * k, 0.0f);
    // Followed off the screen too, so coming back adds only the last step and not the whole way
    // outside.
    TouchPrevPos = TouchPos;

    const float moved = glm::length(TouchDelta);
    TouchState = moved > TapDeadZone ? vh::TouchState::Moved : vh::TouchState::Stationary;
    // This sums the path, not the distance from the start: 5 pixels right and 5 back add 10 and
    // can pass the drag dead zone.
    _sumTouchDelta += moved;

    if (_sumTouchDelta > DragDeadZone) {
        // Listeners of DragStarted still see IsDragging as false, and those of DragEnded still see
        // it as true.
        if (!IsDragging) {
            OnTouchAction(TouchActionType::DragStarted);
        }
        IsDragging = true;
        OnTouchAction(TouchActionType::Dragged);
    }
    // With a pickupTime of 0.5 and frames of 0.25, PickedUp comes on the second still frame. The
    // time left is then zero, which stops it from repeating.
    if (TouchState == vh::TouchState::Stationary && _pickedUpLeftTime > 0.0f) {
        _pickedUpLeftTime -= deltaTime;
        if (_pickedUpLeftTime <= 0.0f) {
            OnTouchAction(TouchActionType::PickedUp);
        }
    } else if (TouchState == vh::TouchState::Moved) {
        // Movement restarts the wait even after PickedUp, so one touch can raise it again.
        _pickedUpLeftTime = GameSettings::Meta().pickupTime;
    }
    if (IsDragging) {
        OnTouchAction(TouchActionType::Dragged);
    }
}

void GameInput::OnTouchInactive(bool justEnded, std::size_t touchCount) {
    if (TouchState == vh::TouchState::None) {
        return;
    }
    TouchDelta = glm::vec2(0.0f);
    TouchPrevPos = TouchPos;
    if (justEnded) {
        TouchState = vh::TouchState::Ended;
        _touchEndTime = Now();
        // Decided before Ended is raised, so a listener that sets SkipTap there is too late;
        // OnTouchAction still checks for UI when Tapped goes out.
        const bool tap = !SkipTap && !IsDragging && !OutOfScreen &&
                         _touchEndTime - _touchStartTime < GameSettings::Meta().clickTime && !IsOverInteractableGUI() &&
                         touchCount < 2;
        OnTouchAction(TouchActionType::Ended);
        if (tap) {
            OnTouchAction(TouchActionType::Tapped);
        }
    } else {
        // Reached on a cancelled touch or on the first idle frame after a release; later idle
        // frames return at the top.
        TouchState = vh::TouchState::None;
        _sumTouchDelta = 0.0f;
    }
    if (IsDragging) {
        OnTouchAction(TouchActionType::DragEnded);
        IsDragging = false;
    }
}

// This also clears the dead zones, listeners and sources, so Init, the connections and the sources
// are all needed again afterwards.
void GameInput::Reset() {
    _sources = {};
    TouchAction.DisconnectAll();
    TouchState = vh::TouchState::None;
    TouchPos = TouchDelta = TouchPrevPos = glm::vec2(0.0f);
    TouchWorldPos = TouchWorldDelta = glm::vec3(0.0f);
    OutOfScreen = IsDragging = IsZooming = SkipTap = false;
    ZoomDelta = TapDeadZone = DragDeadZone = 0.0f;
    _touchStartTime = _touchEndTime = _sumTouchDelta = _pickedUpLeftTime = _prevTouchDelta = 0.0f;
    _fingerId = -1;
}

namespace {

// The constant exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameInput::Reset(); });

}  // namespace

}  // namespace vh
