#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/camera/s_rect.h"

namespace vh {

class Camera;
class CameraFollow;
class CameraWindow;
class Node;

/// The school's one perspective camera: panning, zooming between limits derived from the room grid, animated
/// focus on a rectangle, the halls view and the bounds the camera may scroll in. It is a component on the camera
/// object, but its state is static and everyone uses it through static operations. The camera looks along +z at
/// the school's plane z = 0; its distance `Z` is negative, and a larger Z is closer.
class GameCamera final : public ComponentOf<GameCamera> {
public:
    static constexpr std::string_view kTypeName = "GameCamera";

    /// How far the left/bottom and the right/top edges of the bounds lie from the building's area.
    glm::vec2 _offsetMin{-1.0f, -1.0f};
    glm::vec2 _offsetMax{1.0f, 1.0f};
    /// The whole-school view: what it shows around the building's rooms in world units (the walls and trees at
    /// the sides, the roof and its tower on top), and the screen it keeps clear for the head-up display, in
    /// fractions of the screen's height (left and bottom, then right and top). The building's ground line sits
    /// on the bottom margin.
    glm::vec2 _frameMin{0.0f, 0.0f};
    glm::vec2 _frameMax{0.0f, 0.0f};
    glm::vec2 _hudMin{0.0f, 0.0f};
    glm::vec2 _hudMax{0.0f, 0.0f};
    VH_FIELDS(GameCamera, _offsetMin, _offsetMax, _frameMin, _frameMax, _hudMin, _hudMax);

    /// Handlers of the shared focus tween that last until its end: each completion takes both lists off the
    /// camera, then runs the completed ones, so a handler that starts the next focus adds to that focus's lists.
    template <typename... Args>
    class OneShotList final {
    public:
        void Add(std::function<void(Args...)> handler) { _handlers.push_back(std::move(handler)); }
        void operator+=(std::function<void(Args...)> handler) { Add(std::move(handler)); }
        /// Runs a snapshot of the handlers: one added while they run waits for the next raise.
        void operator()(Args... args) const {
            const auto handlers = _handlers;
            for (const auto& handler : handlers) {
                handler(args...);
            }
        }
        /// The handlers, leaving the list empty.
        [[nodiscard]] std::vector<std::function<void(Args...)>> Take() { return std::exchange(_handlers, {}); }
        void Clear() { _handlers.clear(); }
        [[nodiscard]] std::size_t Count() const { return _handlers.size(); }

    private:
        std::vector<std::function<void(Args...)>> _handlers;
    };
    /// Each step of the shared focus tween, with its eased progress from 0 to 1.
    static inline OneShotList<float> TweenUpdated;
    static inline OneShotList<> TweenCompleted;
    static inline Signal<float> CmToWorldChanged;
    static inline Signal<bool> CloseViewChanged;

    /// The screen in pixels, and whether the school is in battle mode; set by the application and the school.
    static inline std::function<glm::vec2()> ScreenSize;
    static inline std::function<bool()> InBattleMode;

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] static GameCamera* Instance() { return _instance.Get(); }
    /// The perspective camera, the follow extension and its window on the camera object, and that object.
    [[nodiscard]] static Camera* EngineCamera() { return _engineCamera.Get(); }
    [[nodiscard]] static CameraFollow* FollowCam() { return _followCam.Get(); }
    [[nodiscard]] static CameraWindow* FollowCamWindow() { return _followCamWindow.Get(); }
    [[nodiscard]] static Node* Transform() { return CameraNode(); }
    /// What TargetPosition moves: the camera object itself, or the floating target while it is followed.
    [[nodiscard]] static Node* Target();
    /// Binds the camera, computes the zoom limits and the close view from the school settings at this dpi.
    static void Init(float dpi);
    static void UpdateMe(float /*deltaTime*/) {}
    static void LateUpdateMe();

    [[nodiscard]] static float Z();
    static void SetZ(float z) { ChangeZ(z); }
    static void ChangeZ(float value);
    [[nodiscard]] static float FieldOfView();
    static void SetFieldOfView(float degrees);
    [[nodiscard]] static float ViewTan();
    [[nodiscard]] static glm::vec3 TargetPosition();
    static void SetTargetPosition(glm::vec3 position);
    [[nodiscard]] static bool IsTweening() { return _tween.IsActive(); }
    /// The pitch: the x angle of the local rotation, the other two kept.
    static void RotationX(float degrees);

    /// The follow smoothing in seconds: both axes are set, the vertical one is read.
    [[nodiscard]] static float Smoothness();
    static void SetSmoothness(float seconds);
    [[nodiscard]] static glm::vec2 Offset() { return _offset; }
    static void SetOffset(glm::vec2 offset);
    /// The camera window's size in fractions of the view: (0, 0) follows the target exactly.
    [[nodiscard]] static glm::vec2 CamWindow() { return _camWindow; }
    static void SetCamWindow(glm::vec2 size);
    /// Sets the window to `from`, then tweens it to `to` over the main settings' camWindowAnimSpeed.
    static void AnimateCamWindow(glm::vec2 from, glm::vec2 to);
    static void RestoreDefaultCameraWindow();
    /// The camera follows the floating target, which TargetPosition then moves (a unit carried under the finger).
    static void EnableFloatingTarget();
    static void DisableFloatingTarget();
    static void RestoreOffset();
    static void RestoreRotation();
    /// Field of view, focus, floating target, window, offset and rotation back to the school's defaults.
    static void RestoreAllParams();

    /// The building's area as last given (none clears it); the bounds and the zoom limit follow from it.
    static void BuildingBounds(std::optional<SRect> bounds);
    [[nodiscard]] static const std::optional<SRect>& Bounds() { return _bounds; }
    [[nodiscard]] static const SRect& ScrollBounds() { return _scrollBounds; }
    [[nodiscard]] static const SRect& ViewRect() { return _viewRect; }
    [[nodiscard]] static float ZOffset() { return _zOffset; }
    static void SetZOffset(float offset) { _zOffset = offset; }
    [[nodiscard]] static float ScreenToWorldK() { return _screenToWorldK; }
    [[nodiscard]] static float CmToWorldK() { return _cmToWorldK; }
    [[nodiscard]] static float MaxZ() { return _maxZ; }
    [[nodiscard]] static float MinZ() { return _minZ; }
    [[nodiscard]] static float CurrentMinZ() { return _currentMinZ; }
    [[nodiscard]] static float CloseViewZ() { return _closeViewZ; }

    static void Drag(glm::vec2 delta);
    static void FocusOnRect(SRect rect, float duration, float zoomOffset, std::function<void()> onComplete);
    static void ZoomForHalls(bool showHalls, float zoomTime, std::function<void()> onComplete);
    static void Move(glm::vec2 position, float duration, std::function<void()> onComplete);
    static void Zoom(const SRect& rect, float zoomTime, float zoomOffset);
    static void InterruptIfTweening();
    static void Interrupt();
    [[nodiscard]] static float CalculateZForRect(const SRect& rect, float zoomOffset);
    /// The view, shaped like the screen, that shows the whole building framed clear of the head-up display;
    /// focused with no zoom offset it is the view itself. The building as given without a camera.
    [[nodiscard]] static SRect BuildingView(const SRect& building);
    static void CalculateScreenToWorldK();

    static void Reset();

private:
    static void UpdateBuildingBounds();
    static void CheckFocusRect(SRect& rect, float offset);
    static void StartTween(float duration);
    static void OnTweenUpdate();
    static void OnTweenComplete();
    [[nodiscard]] static float Aspect();
    [[nodiscard]] static Node* CameraNode();

    static inline Ref<GameCamera> _instance;
    static inline Ref<Camera> _engineCamera;
    static inline float _fieldOfView = 60.0f;
    static inline float _screenToWorldK = 0.0f;
    static inline float _cmToWorldK = 0.0f;
    static inline float _dpc = 96.0f / 2.54f;
    static inline float _zOffset = 0.0f;
    static inline float _maxZ = 0.0f;
    static inline float _minZ = 0.0f;
    static inline float _currentMinZ = -std::numeric_limits<float>::infinity();
    static inline float _closeViewZ = 0.0f;
    static inline SRect _viewRect;
    static inline std::optional<SRect> _buildingBounds;
    static inline std::optional<SRect> _bounds = SRect::Infinite();
    static inline SRect _scrollBounds = SRect::Infinite();
    static inline Tween _tween;
    static inline float _tweenProgress = 0.0f;
    static inline std::optional<float> _startZ;
    static inline std::optional<float> _deltaZ;
    static inline std::optional<glm::vec2> _startPos;
    static inline std::optional<glm::vec2> _deltaPos;
    static inline bool _skipInterrupt = false;
    /// The halls view's offset applied on each step of its tween: the target, or none outside that view's tween.
    static inline std::optional<bool> _hallsShowing;
    static inline Ref<CameraFollow> _followCam;
    static inline Ref<CameraWindow> _followCamWindow;
    static inline Ref<Node> _target;
    /// "~Cam target", beside the camera object: the point the camera follows while a unit is carried.
    static inline Ref<Node> _defaultCamTarget;
    static inline glm::vec2 _offset{0.0f};
    static inline glm::vec2 _camWindow{0.0f};
    static inline Tween _windowTweener;
    static inline Tween _orthographicTween;
};

}  // namespace vh
