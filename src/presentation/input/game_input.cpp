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
    State = TouchState::None;
    TapDeadZone = dpi / 2.54f * TAP_DEAD_ZONE_CM;
    DragDeadZone = dpi / 2.54f * DRAG_DEAD_ZONE_CM;
}

float GameInput::Now() {
    return _sources.now ? _sources.now() : 0.0f;
}

void GameInput::InterruptInput() {
    _touchStartTime -= kInterruptSeconds;
}

bool GameInput::OverInteractableUi() {
    if (InteractableGUIItem::IsOver()) {
        return true;
    }
    // The primary pointer's point, a finger's included.
    return _sources.interactableUiAt && _sources.interactableUiAt(TouchPos);
}

void GameInput::Raise(TouchActionType action) {
    const bool dropOverUi = action == TouchActionType::Started || action == TouchActionType::Tapped ||
                            action == TouchActionType::DragStarted || action == TouchActionType::Dragged ||
                            action == TouchActionType::Zoomed;
    if (dropOverUi && OverInteractableUi()) {
        return;
    }
    TouchAction(action);
}

GameInput::Reading GameInput::ReadFinger(const vh::InputState& input) {
    const Touch& touch = input.Touches().front();
    if (_fingerId < 0 || _fingerId != touch.id) {
        TouchPrevPos = touch.position;
    }
    _fingerId = touch.id;
    Reading reading{touch.position, InputState::None};
    switch (touch.phase) {
        case TouchPhase::Began:
            reading.state = InputState::JustStarted;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            reading.state = InputState::Active;
            break;
        case TouchPhase::Ended:
            reading.state = InputState::JustEnded;
            break;
        case TouchPhase::Cancelled:
            reading.state = InputState::None;
            break;
    }
    return reading;
}

GameInput::Reading GameInput::ReadMouse(const vh::InputState& input) {
    _fingerId = -1;
    const glm::vec2 screen = _sources.screenSize ? _sources.screenSize() : glm::vec2(0.0f);
    Reading reading;
    reading.pos = glm::clamp(input.MousePosition(), glm::vec2(0.0f), screen);
    if (input.MouseHeld(MouseButton::Left)) {
        reading.state = input.MouseDown(MouseButton::Left) ? InputState::JustStarted : InputState::Active;
    } else {
        reading.state = input.MouseUp(MouseButton::Left) ? InputState::JustEnded : InputState::None;
    }
    if (std::abs(input.Wheel()) >= kEpsilon) {
        const float scrollK = GameSettings::Meta().scrollK;
        ZoomDelta = input.Wheel() < 0.0f ? -scrollK : scrollK;
    }
    return reading;
}

GameInput::Reading GameInput::ReadPinch(const vh::InputState& input) {
    const glm::vec2 p0 = input.Touches()[0].position;
    const glm::vec2 p1 = input.Touches()[1].position;
    const glm::vec2 mid = (p0 + p1) * 0.5f;
    const float distance = glm::length(p1 - p0);
    if (IsZooming) {
        // Fingers that meet have no zoom ratio: such a frame zooms nothing rather than by infinity.
        const float z = _sources.cameraZ ? _sources.cameraZ() : 0.0f;
        ZoomDelta = (distance > 0.0f && _prevTouchDelta > 0.0f) ? (_prevTouchDelta / distance - 1.0f) * z : 0.0f;
    } else {
        IsZooming = true;
        TouchPrevPos = mid;
    }
    _prevTouchDelta = distance;
    return {mid, InputState::Active};
}

void GameInput::Update(float deltaTime) {
    ZoomDelta = 0.0f;
    const vh::InputState* input = _sources.input ? _sources.input() : nullptr;
    if (!input) {
        return;
    }
    const std::size_t touches = input->Touches().size();
    Reading reading;
    if (touches > 2) {
        InterruptInput();
        return;
    }
    if (touches == 2) {
        reading = ReadPinch(*input);
    } else {
        reading = touches == 1 ? ReadFinger(*input) : ReadMouse(*input);
        if (IsZooming) {
            TouchPrevPos = reading.pos;
            IsZooming = false;
        }
    }

    TouchPos = reading.pos;
    const float z = _sources.cameraZ ? _sources.cameraZ() : 0.0f;
    TouchWorldPos = _sources.screenToWorld ? _sources.screenToWorld(glm::vec3(reading.pos, -z)) : glm::vec3(0.0f);
    const glm::vec2 screen = _sources.screenSize ? _sources.screenSize() : glm::vec2(0.0f);
    OutOfScreen = TouchPos.x < 0.0f || TouchPos.y < 0.0f || TouchPos.x > screen.x || TouchPos.y > screen.y;

    switch (reading.state) {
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
        Raise(TouchActionType::Zoomed);
    }
    SkipTap = false;
}

void GameInput::OnTouchStarted() {
    State = TouchState::Started;
    TouchPrevPos = TouchPos;
    TouchDelta = glm::vec2(0.0f);
    TouchWorldDelta = glm::vec3(0.0f);
    _touchStartTime = Now();
    _pickedUpLeftTime = GameSettings::Meta().pickupTime;
    // A new touch starts its own path: a drag just before it must not make a still tap count as a drag.
    _sumTouchDelta = 0.0f;
    Raise(TouchActionType::Started);
}

void GameInput::OnTouchActive(float deltaTime) {
    TouchDelta = OutOfScreen ? glm::vec2(0.0f) : TouchPos - TouchPrevPos;
    const float k = _sources.screenToWorldK ? _sources.screenToWorldK() : 0.0f;
    TouchWorldDelta = glm::vec3(TouchDelta * k, 0.0f);
    TouchPrevPos = TouchPos;

    const float moved = glm::length(TouchDelta);
    State = moved > TapDeadZone ? TouchState::Moved : TouchState::Stationary;
    _sumTouchDelta += moved;

    if (_sumTouchDelta > DragDeadZone) {
        if (!IsDragging) {
            Raise(TouchActionType::DragStarted);
        }
        IsDragging = true;
        Raise(TouchActionType::Dragged);
    }
    if (State == TouchState::Stationary && _pickedUpLeftTime > 0.0f) {
        _pickedUpLeftTime -= deltaTime;
        if (_pickedUpLeftTime <= 0.0f) {
            Raise(TouchActionType::PickedUp);
        }
    } else if (State == TouchState::Moved) {
        _pickedUpLeftTime = GameSettings::Meta().pickupTime;
    }
    if (IsDragging) {
        Raise(TouchActionType::Dragged);
    }
}

void GameInput::OnTouchInactive(bool justEnded, std::size_t touchCount) {
    if (State == TouchState::None) {
        return;
    }
    TouchDelta = glm::vec2(0.0f);
    TouchPrevPos = TouchPos;
    if (justEnded) {
        State = TouchState::Ended;
        _touchEndTime = Now();
        const bool tap = !SkipTap && !IsDragging && !OutOfScreen &&
                         _touchEndTime - _touchStartTime < GameSettings::Meta().clickTime && !OverInteractableUi() &&
                         touchCount < 2;
        Raise(TouchActionType::Ended);
        if (tap) {
            Raise(TouchActionType::Tapped);
        }
    } else {
        State = TouchState::None;
        _sumTouchDelta = 0.0f;
    }
    if (IsDragging) {
        Raise(TouchActionType::DragEnded);
        IsDragging = false;
    }
}

void GameInput::Reset() {
    _sources = {};
    TouchAction.DisconnectAll();
    State = TouchState::None;
    TouchPos = TouchDelta = TouchPrevPos = glm::vec2(0.0f);
    TouchWorldPos = TouchWorldDelta = glm::vec3(0.0f);
    OutOfScreen = IsDragging = IsZooming = SkipTap = false;
    ZoomDelta = TapDeadZone = DragDeadZone = 0.0f;
    _touchStartTime = _touchEndTime = _sumTouchDelta = _pickedUpLeftTime = _prevTouchDelta = 0.0f;
    _fingerId = -1;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameInput::Reset(); });

}  // namespace

}  // namespace vh
