#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/reflection.h"
#include "base/signal.h"
#include "presentation/input/touch_action_type.h"

namespace vh {

class InputState;

enum class TouchState : int32_t { None = 0, Started = 1, Stationary = 2, Moved = 3, Ended = 4 };
VH_ENUM(TouchState, None, Started, Stationary, Moved, Ended);

/// Turns the player's touches, or the mouse where there is none, into the scene's gestures: a touch's start and
/// end, a tap, a pick-up, a drag and a zoom. One static reader, stepped once a frame by the school.
class GameInput final {
public:
    GameInput() = delete;

    static constexpr float TAP_DEAD_ZONE_CM = 0.5f;
    static constexpr float DRAG_DEAD_ZONE_CM = 0.5f;

    enum class InputState : int32_t { None = 0, JustStarted = 1, Active = 2, JustEnded = 3 };

    /// What the reader is given from outside: the frame's input, the screen, the game clock, the UI under the
    /// pointer and the school camera.
    struct Sources {
        std::function<const vh::InputState*()> input;
        std::function<glm::vec2()> screenSize;
        std::function<float()> now;  ///< scaled game seconds
        /// An interactable UI element lies under this screen point.
        std::function<bool(glm::vec2 point)> interactableUiAt;
        std::function<float()> cameraZ;
        std::function<float()> screenToWorldK;
        std::function<glm::vec3(glm::vec3 screenPoint)> screenToWorld;
    };
    static void SetSources(Sources sources) { _sources = std::move(sources); }

    static inline Signal<TouchActionType> TouchAction;

    static inline vh::TouchState TouchState = vh::TouchState::None;
    static inline glm::vec2 TouchPos{0.0f};
    static inline glm::vec2 TouchDelta{0.0f};
    static inline glm::vec2 TouchPrevPos{0.0f};
    static inline glm::vec3 TouchWorldPos{0.0f};
    static inline glm::vec3 TouchWorldDelta{0.0f};
    static inline bool OutOfScreen = false;
    static inline bool IsDragging = false;
    static inline bool IsZooming = false;
    static inline float ZoomDelta = 0.0f;
    static inline float TapDeadZone = 0.0f;
    static inline float DragDeadZone = 0.0f;
    /// Set by a handler to suppress the tap of a touch ending now; lasts one step.
    static inline bool SkipTap = false;
    // TODO(BattleFieldContainer): LastSelectedBattleUnitContainer, the battle field slot the battle screens read;
    // nothing fills it, so it reads empty once the battle's field containers exist.

    /// Resets the touch and sets both dead zones to half a centimetre at this dpi.
    static void Init(float dpi);
    static void Update(float deltaTime);
    /// The touch under way can no longer end in a tap (a window closed, a third finger came).
    static void InterruptInput();

    /// Everything back to its state at start, for a new run.
    static void Reset();

private:
    struct InputInfo {
        glm::vec2 Pos{0.0f};
        InputState State = InputState::None;
    };

    static InputInfo GetTouchInputInfo(const vh::InputState& input);
    static InputInfo GetMouseInputInfo(const vh::InputState& input);
    static InputInfo UpdateMultiTouchZoom(const vh::InputState& input);
    static void OnTouchStarted();
    static void OnTouchActive(float deltaTime);
    static void OnTouchInactive(bool justEnded, std::size_t touchCount);
    static void OnTouchAction(TouchActionType action);
    static bool IsOverInteractableGUI();
    static float Now();

    static inline Sources _sources;
    static inline float _touchStartTime = 0.0f;
    static inline float _touchEndTime = 0.0f;
    static inline float _sumTouchDelta = 0.0f;
    static inline float _pickedUpLeftTime = 0.0f;
    static inline float _prevTouchDelta = 0.0f;
    static inline int64_t _fingerId = -1;
};

}  // namespace vh
