/*
 * Turns requests for a place, a rectangle or a distance into the camera object's local position,
 * within limits taken from the settings and the building's area. Awake binds the shared
 * references, Init computes the zoom limits from them, and BuildingBounds then narrows the far
 * one. Timed moves and zooms record start and delta values, which one shared tween applies in
 * OnTweenUpdate and OnTweenComplete clears. LateUpdateMe clamps the position to the scroll area,
 * refreshes the view rectangle and lets interrupts through again.
 */
#include "presentation/camera/game_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "base/static_reset.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/camera_window.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/camera_fixer.h"
#include "presentation/settings/game_settings.h"
#include "presentation/tools/rect_clamp.h"

namespace vh {

VH_REGISTER_COMPONENT(GameCamera);

namespace {

constexpr float kEpsilon = 0.000001f;
// The far limit that ChangeZ uses in battle mode, in place of the one derived from the building.
constexpr float kBattleMinZ = -40.0f;

}  // namespace

void GameCamera::Awake() {
    Node& node = GetNode();
    _instance = Ref<GameCamera>(this);
    _engineCamera = Ref<Camera>(node.GetComponent<Camera>());
    if (const Camera* camera = _engineCamera.Get()) {
        _fieldOfView = camera->FieldOfView();
    }
    _followCam = Ref<CameraFollow>(node.GetComponent<CameraFollow>());
    _followCamWindow = Ref<CameraWindow>(node.GetComponent<CameraWindow>());
    _target = Ref<Node>(node);
    // Must come after the follow references are bound, since SetCamWindow passes the size on
    // through them.
    SetCamWindow(glm::vec2(0.0f));
    // Beside the camera, so that its local position and the camera's are in one space.
    Node& floating = node.Parent() ? node.Parent()->CreateChild("~Cam target") : GetWorld().CreateRoot("~Cam target");
    _defaultCamTarget = Ref<Node>(floating);
}

void GameCamera::OnDestroy() {
    // A later camera's Awake takes over the shared instance, so an older one destroyed after that
    // must leave the tweens and the floating target alone.
    if (_instance.Get() == this) {
        _tween.Kill();
        _windowTweener.Kill();
        _orthographicTween.Kill();
        if (Node* floating = _defaultCamTarget.Get()) {
            floating->Destroy();
        }
        _instance = Ref<GameCamera>();
        _target = Ref<Node>();
        _defaultCamTarget = Ref<Node>();
    }
}

Node* GameCamera::Target() {
    Node* target = _target.Get();
    return target ? target : CameraNode();
}

Node* GameCamera::CameraNode() {
    GameCamera* camera = _instance.Get();
    return camera ? &camera->GetNode() : nullptr;
}

float GameCamera::Aspect() {
    const glm::vec2 screen = ScreenSize ? ScreenSize() : glm::vec2(1280.0f, 720.0f);
    // A screen of 1280 by 720 gives about 1.78; one without height gives 1, which keeps the
    // division by zero out.
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

float GameCamera::FieldOfView() {
    return _fieldOfView;
}

void GameCamera::SetFieldOfView(float degrees) {
    _fieldOfView = degrees;
    if (Camera* camera = _engineCamera.Get()) {
        camera->SetFieldOfView(degrees);
    }
}

float GameCamera::ViewTan() {
    // Half the view's height per unit of distance. At 60 degrees it is about 0.577, so from a
    // distance of 10 the view is about 11.5 units high. Dividing a half-height by it gives the
    // distance back.
    return std::tan(glm::radians(_fieldOfView) * 0.5f);
}

float GameCamera::Z() {
    const Node* node = CameraNode();
    return node ? node->LocalPosition().z : 0.0f;
}

glm::vec3 GameCamera::TargetPosition() {
    const Node* node = Target();
    return node ? node->LocalPosition() : glm::vec3(0.0f);
}

void GameCamera::SetTargetPosition(glm::vec3 position) {
    if (Node* node = Target()) {
        node->SetLocalPosition(position);
    }
}

void GameCamera::RotationX(float degrees) {
    if (Node* node = CameraNode()) {
        glm::vec3 angles = node->LocalEulerAngles();
        angles.x = degrees;
        node->SetLocalEulerAngles(angles);
    }
}

float GameCamera::Smoothness() {
    const CameraFollow* follow = _followCam.Get();
    return follow ? follow->Smoothing().y : 0.0f;
}

void GameCamera::SetSmoothness(float seconds) {
    if (CameraFollow* follow = _followCam.Get()) {
        follow->SetSmoothing(glm::vec2(seconds));
    }
}

void GameCamera::SetOffset(glm::vec2 offset) {
    _offset = offset;
    if (CameraFollow* follow = _followCam.Get()) {
        follow->SetOffset(offset);
    }
}

void GameCamera::SetCamWindow(glm::vec2 size) {
    _camWindow = size;
    if (CameraWindow* window = _followCamWindow.Get()) {
        window->SetSize(size);
    }
    if (CameraFollow* follow = _followCam.Get()) {
        follow->CalculateScreenSize(ScreenSize ? ScreenSize() : glm::vec2(1280.0f, 720.0f));
    }
}

void GameCamera::AnimateCamWindow(glm::vec2 from, glm::vec2 to) {
    // The getter below reads this stored size, so it has to stand at the starting value before the
    // tween is made.
    SetCamWindow(from);
    _windowTweener.Kill();
    GameCamera* camera = _instance.Get();
    if (!camera) {
        _windowTweener = Tween();
        return;
    }
    // The tween library's own ease, on the main loop's clock like the focus.
    _windowTweener = Tween::Vec2(
                         *camera, [] { return _camWindow; }, [](glm::vec2 size) { SetCamWindow(size); }, to,
                         GameSettings::Me().camWindowAnimSpeed)
                         .SetClock(TweenClock::Manual());
}

void GameCamera::RestoreDefaultCameraWindow() {
    SetCamWindow(glm::vec2(0.0f));
    _windowTweener.Kill();
    _windowTweener = Tween();
}

void GameCamera::EnableFloatingTarget() {
    Node* floating = _defaultCamTarget.Get();
    CameraFollow* follow = _followCam.Get();
    if (!floating || !follow) {
        return;
    }
    // It starts where the camera looks, so a point left from the last carry never pulls the camera away.
    if (const Node* camera = CameraNode()) {
        // The offset is taken away so that target plus offset lands on the camera: with the camera
        // at x = 5 and an offset of 2, the target starts at 3.
        floating->SetLocalPosition(glm::vec3(glm::vec2(camera->LocalPosition()) - _offset, 0.0f));
    }
    // Earlier targets go first, so the floating one is the single point followed.
    follow->RemoveAllTargets();
    follow->AddTarget(*floating, glm::vec2(1.0f), 0.0f, glm::vec2(0.0f));
    _target = Ref<Node>(*floating);
}

void GameCamera::DisableFloatingTarget() {
    if (CameraFollow* follow = _followCam.Get()) {
        follow->RemoveAllTargets();
    }
    _target = CameraNode() ? Ref<Node>(*CameraNode()) : Ref<Node>();
}

void GameCamera::RestoreOffset() {
    SetOffset(glm::vec2(0.0f));
}

void GameCamera::RestoreRotation() {
    if (Node* node = CameraNode()) {
        node->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void GameCamera::RestoreAllParams() {
    // Comes before the final CalculateScreenToWorldK, which depends on the field of view.
    SetFieldOfView(60.0f);
    if (_tween.IsPlaying()) {
        _tween.Kill();
        // Called by hand so that the waiting completion handlers still run and a halls tween cut
        // short leaves its final depth offset.
        OnTweenComplete();
    }
    DisableFloatingTarget();
    RestoreDefaultCameraWindow();
    RestoreOffset();
    RestoreRotation();
    CalculateScreenToWorldK();
}

void GameCamera::Init(float dpi) {
    const GameSettings& settings = GameSettings::Me();
    const MetaSettings& meta = GameSettings::Meta();
    if (CameraFollow* follow = _followCam.Get()) {
        follow->SetCamera(_engineCamera.Get());
    }
    SetSmoothness(settings.camSmoothness);
    // The limits below hold for the field of view at this moment; SetFieldOfView does not compute
    // them again.
    const float viewTan = ViewTan();
    // The nearest distance shows one room's height plus the margin, the farthest viewRoomsHeight
    // rooms. With cells 4 high, a zoomOffset of 1, three rooms and 60 degrees, that is -3 / 0.577
    // = -5.2 and -7 / 0.577 = -12.1.
    _maxZ = -(meta.cellSize.y * 0.5f + meta.zoomOffset) / viewTan;
    _minZ = -(meta.cellSize.y * 0.5f * static_cast<float>(meta.viewRoomsHeight) + meta.zoomOffset) / viewTan;
    // Dots per centimetre: 96 dpi gives about 37.8.
    _dpc = dpi / 2.54f;
    if (Node* node = CameraNode()) {
        node->SetActive(true);
    }
    // The threshold for CloseViewChanged: the distance that frames a strip four cells wide and one
    // high.
    const SRect closeView(0.0f, 0.0f, 4.0f * meta.cellSize.x, meta.cellSize.y);
    _closeViewZ = -(CalculateZForRect(closeView, 2.0f * meta.zoomOffset) / viewTan);
}

float GameCamera::CalculateZForRect(const SRect& rect, float zoomOffset) {
    const float aspect = Aspect();
    const float w = rect.Width;
    const float h = rect.Height;
    // The result is half the view's height in world units, not a distance; callers divide it by
    // ViewTan. The longer side counts as the width: 8 by 2 at an aspect of 1.78 gives max(3.56, 8)
    // / 3.56 = 2.25, plus the offset.
    return std::max(std::min(w, h) * aspect, std::max(w, h)) / (2.0f * aspect) + zoomOffset;
}

SRect GameCamera::BuildingView(const SRect& building) {
    const GameCamera* camera = _instance.Get();
    if (camera == nullptr) {
        return building;
    }
    // X and Y of a rectangle are its centre, so the framed area is built from its edges and turned
    // back into a centre and size at the end.
    const float left = building.XMin() + camera->_frameMin.x;
    const float right = building.XMax() + camera->_frameMax.x;
    const float bottom = building.YMin() + camera->_frameMin.y;
    const float top = building.YMax() + camera->_frameMax.y;
    const glm::vec2 hudMin = camera->_hudMin;
    const glm::vec2 hudMax = camera->_hudMax;
    const float aspect = Aspect();
    // The half-height that fits the framed building between the margins, across and up; the larger one wins.
    const float across = std::max(aspect - hudMin.x - hudMax.x, 0.1f * aspect);
    // The floor of a tenth keeps the divisor positive when the margins take up the whole screen.
    // Margins of 0.2 below and 0.1 above leave 0.7, so a framed height of 7 needs a half-height of
    // 5.
    const float up = std::max(1.0f - hudMin.y - hudMax.y, 0.1f);
    const float half = std::max((right - left) / (2.0f * across), (top - bottom) / (2.0f * up));
    // Centred between the side margins; the ground on the bottom margin, any height to spare goes to the sky.
    const float x = (left + right) * 0.5f - half * (hudMin.x - hudMax.x);
    // With a half-height of 5 and a bottom margin of 0.2 the centre lies at bottom + 3. The view's
    // lower edge is then at bottom - 2, which is 0.2 of its height of 10.
    const float y = bottom - 2.0f * half * hudMin.y + half;
    return {x, y, 2.0f * half * aspect, 2.0f * half};
}

void GameCamera::ChangeZ(float value) {
    const float lower = (InBattleMode && InBattleMode()) ? kBattleMinZ : _currentMinZ;
    // Both limits shift with the depth offset: -40 and -5 with an offset of 3 allow -37 to -2. The
    // inner max keeps the upper limit from falling below the lower one, which std::clamp requires.
    const float clamped = std::clamp(value, lower + _zOffset, std::max(lower, _maxZ) + _zOffset);
    const float oldZ = Z();
    const float closeView = _closeViewZ + _zOffset;
    // Raised just when the threshold is crossed, and before the node moves, so a handler that
    // reads Z still gets the old distance.
    if ((oldZ > closeView) != (clamped > closeView)) {
        CloseViewChanged(clamped > closeView);
    }
    if (Node* node = CameraNode()) {
        glm::vec3 position = node->LocalPosition();
        position.z = clamped;
        node->SetLocalPosition(position);
    }
    // The pixel factor depends on the distance, so it is renewed, and its signal raised, when the
    // distance really changed.
    if (std::abs(clamped - oldZ) >= kEpsilon) {
        CalculateScreenToWorldK();
    }
}

void GameCamera::CalculateScreenToWorldK() {
    // World units per pixel on the plane z = ZOffset, seen from the camera's distance.
    const glm::vec2 screen = ScreenSize ? ScreenSize() : glm::vec2(1280.0f, 720.0f);
    const float depth = _zOffset - Z();
    // Example: 720 pixels high, 60 degrees and a depth of 10 give 360 / 5.77, about 62 pixels per
    // unit, or 0.016 units per pixel.
    const float pixelsPerUnit = screen.y * 0.5f / (ViewTan() * depth);
    // Written as a negation so that NaN fails too. With no screen height, or no depth in front of
    // the camera, the last good factors stay and no signal is raised.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        return;
    }
    _screenToWorldK = 1.0f / pixelsPerUnit;
    _cmToWorldK = _dpc * _screenToWorldK;
    CmToWorldChanged(_cmToWorldK);
}

void GameCamera::BuildingBounds(std::optional<SRect> bounds) {
    // The raw area is kept apart from the widened bounds, so the bounds can be worked out again
    // without adding the offsets twice.
    _buildingBounds = bounds;
    UpdateBuildingBounds();
}

void GameCamera::UpdateBuildingBounds() {
    GameCamera* camera = _instance.Get();
    if (!camera) {
        return;
    }
    // Without an area there is nothing to clamp to: scrolling is unlimited and the far zoom limit
    // is minus infinity.
    if (!_buildingBounds) {
        _bounds.reset();
        _scrollBounds = SRect::Infinite();
        _currentMinZ = -std::numeric_limits<float>::infinity();
        return;
    }
    SRect bounds = *_buildingBounds;
    // Each offset moves one edge: the size changes by the whole offset and the centre by half. A
    // width of 10 around 0 with offsets -1 and 3 becomes 14 around 1, so the edges go from -5 and
    // 5 to -6 and 8.
    bounds.Width -= camera->_offsetMin.x;
    bounds.Height -= camera->_offsetMin.y;
    bounds.X += camera->_offsetMin.x * 0.5f;
    bounds.Y += camera->_offsetMin.y * 0.5f;
    bounds.Width += camera->_offsetMax.x;
    bounds.Height += camera->_offsetMax.y;
    bounds.X += camera->_offsetMax.x * 0.5f;
    bounds.Y += camera->_offsetMax.y * 0.5f;
    _bounds = bounds;
    const float viewTan = ViewTan();
    // The far limit follows the shorter half-side, a tenth of a unit nearer, but never passes the
    // limit from the settings. A half-side of 5.77 at 60 degrees gives -9.9; with _minZ at -8 it
    // is -8.
    _currentMinZ = std::max(0.1f - std::min(bounds.HalfHeight() / viewTan, bounds.HalfWidth() / viewTan), _minZ);
    // A small school must not let the far limit come closer than the near one: zooming out never moves in.
    _currentMinZ = std::min(_currentMinZ, _maxZ);
}

void GameCamera::LateUpdateMe() {
    Node* node = CameraNode();
    if (!node) {
        return;
    }
    const glm::vec3 position = node->LocalPosition();
    const float aspect = Aspect();
    const float viewTan = ViewTan();
    // What the camera sees on the plane z = 0: from z = -10 at 60 degrees about 11.5 high, and
    // wider by the aspect.
    _viewRect = SRect(position.x, position.y, 2.0f * viewTan * std::abs(position.z) * aspect,
                      2.0f * viewTan * std::abs(position.z));
    if (_bounds && _bounds->IsFinite()) {
        // The area for the camera's centre, not for the view: bounds 30 wide and a view 20 wide
        // leave the centre 10 units of travel.
        SRect scroll(_bounds->X, _bounds->Y, _bounds->Width - _viewRect.Width, _bounds->Height - _viewRect.Height);
        if (_zOffset > 0.0f) {
            scroll.Width -= 2.0f * _zOffset * viewTan * aspect;
            scroll.Height -= 2.0f * _zOffset * viewTan;
        }
        // A view wider or taller than the bounds centres the camera on that axis instead of swinging between the
        // two crossed edges every frame.
        scroll.Width = std::max(scroll.Width, 0.0f);
        scroll.Height = std::max(scroll.Height, 0.0f);
        _scrollBounds = scroll;
    } else {
        _scrollBounds = SRect::Infinite();
    }
    if (_scrollBounds.IsFinite()) {
        const glm::vec3 clamped = ClampRect(position, _scrollBounds);
        // The camera object is clamped here even while it follows the floating target, and the
        // view rectangle moves with it.
        node->SetLocalPosition(clamped);
        _viewRect.X = clamped.x;
        _viewRect.Y = clamped.y;
    }
    // The protection set by Move ends here, so an interrupt works again from the next frame on.
    _skipInterrupt = false;
    if (CameraFollow* follow = _followCam.Get()) {
        follow->CalculateScreenSize(ScreenSize ? ScreenSize() : glm::vec2(1280.0f, 720.0f));  // a resized window
    }
}

void GameCamera::Drag(glm::vec2 delta) {
    // The delta is in world units and is subtracted, so the picture goes along with the drag while
    // the target moves the other way.
    glm::vec3 position = TargetPosition() - glm::vec3(delta, 0.0f);
    if (_scrollBounds.IsFinite()) {
        position = ClampRect(position, _scrollBounds);
    }
    SetTargetPosition(position);
}

void GameCamera::StartTween(float duration) {
    // The old tween is stopped without OnTweenComplete, so recorded values and waiting handlers
    // carry over to the new one.
    _tween.Kill();
    _tweenProgress = 0.0f;
    GameCamera* camera = _instance.Get();
    if (!camera) {
        return;
    }
    _tween = Tween::Float(*camera, 0.0f, 1.0f, duration,
                          [](float progress) {
                              _tweenProgress = progress;
                              OnTweenUpdate();
                          })
                 .SetEase(Ease::OutCubic)
                 .SetClock(TweenClock::Manual())
                 .OnComplete([] { OnTweenComplete(); });
}

void GameCamera::OnTweenUpdate() {
    // Each pair is optional, so a move alone leaves the distance untouched and a zoom alone the
    // position. From 4 to 10 at a progress of 0.5 the position is 4 + 6 * 0.5 = 7.
    if (_startPos && _deltaPos) {
        const glm::vec2 position = *_startPos + *_deltaPos * _tweenProgress;
        SetTargetPosition(glm::vec3(position, TargetPosition().z));
    }
    if (_startZ && _deltaZ) {
        ChangeZ(*_startZ + *_deltaZ * _tweenProgress);
    }
    if (_hallsShowing) {
        // Showing the halls raises the offset in step with the zoom, while hiding them drops it to
        // 0 on the first step. ChangeZ ran just before, so its limits in this step used the
        // previous offset.
        _zOffset = *_hallsShowing ? MetaSettings::GetZ(true) * _tweenProgress : 0.0f;
    }
    TweenUpdated(_tweenProgress);
}

void GameCamera::OnTweenComplete() {
    // All values are cleared before any handler runs, because a handler may record those of the
    // next focus.
    _startZ.reset();
    _deltaZ.reset();
    _startPos.reset();
    _deltaPos.reset();
    if (_hallsShowing) {
        // The final offset is set outright, so it is right even when the tween was cut short.
        _zOffset = MetaSettings::GetZ(*_hallsShowing);
        _hallsShowing.reset();
    }
    // An inactive tween lets a handler's Move or Zoom start a new one; both test IsActive first.
    _tween = Tween();
    // Taken off the camera before they run: a handler that starts the next focus adds to that focus's lists.
    const auto completed = TweenCompleted.Take();
    TweenUpdated.Clear();
    for (const auto& handler : completed) {
        handler();
    }
}

void GameCamera::Move(glm::vec2 position, float duration, std::function<void()> onComplete) {
    // A duration of about zero moves at once, tells the follower the new place and runs the
    // handler before returning. No tween or interrupt protection is involved.
    if (std::abs(duration) < kEpsilon) {
        SetTargetPosition(glm::vec3(position, TargetPosition().z));
        if (CameraFollow* follow = _followCam.Get()) {
            follow->MoveTo(position);
        }
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // No smoothing while the move runs; only an interrupt or the end of a carry sets it again.
    SetSmoothness(0.0f);
    // Keeps an Interrupt that arrives later in the same frame from ending the move just asked for.
    _skipInterrupt = true;
    _startPos = glm::vec2(TargetPosition());
    _deltaPos = position - *_startPos;
    // A tween that is already active is shared: FocusOnRect starts it, and Move and Zoom then just
    // add their values to it.
    if (!_tween.IsActive()) {
        StartTween(duration);
    }
    if (onComplete) {
        TweenCompleted.Add(std::move(onComplete));
    }
}

void GameCamera::Zoom(const SRect& rect, float zoomTime, float zoomOffset) {
    const float h = CalculateZForRect(rect, zoomOffset);
    // A flat camera takes the half-height as its size directly; its distance plays no part.
    if (Camera* camera = _engineCamera.Get(); camera && camera->Orthographic()) {
        // The school sets its camera to perspective; this is for a camera that draws flat.
        _orthographicTween.Kill();
        if (std::abs(zoomTime) < kEpsilon) {
            camera->SetOrthographicSize(h);
            return;
        }
        // The lambdas hold a reference of their own, as they run long after this call has
        // returned.
        Ref<Camera> lens(camera);
        _orthographicTween = Tween::Float(
                                 *camera, [lens] { return lens->OrthographicSize(); },
                                 [lens](float size) { lens->SetOrthographicSize(size); }, h, zoomTime)
                                 .SetEase(Ease::OutCubic)
                                 .SetClock(TweenClock::Manual());
        return;
    }
    if (std::abs(zoomTime) < kEpsilon) {
        ChangeZ(-(h / ViewTan()));
        // An immediate zoom also ends any shared focus: its recorded values are dropped and its
        // handlers run.
        OnTweenComplete();
        return;
    }
    _startZ = Z();
    // The half-height becomes a distance, negative because the camera stands in front of the
    // plane: 5.77 at 60 degrees gives -10, so from -6 the delta is -4.
    _deltaZ = -(h / ViewTan()) - *_startZ;
    if (!_tween.IsActive()) {
        StartTween(zoomTime);
    }
}

void GameCamera::CheckFocusRect(SRect& rect, float offset) {
    if (!_bounds) {
        return;
    }
    const float h = CalculateZForRect(rect, offset);
    const float d = -h / ViewTan();
    // Both values are negative, so a ratio above 1 means the rectangle needs a distance beyond the
    // far limit. With d = -20 and a limit of -10 the sides are halved. A limit of minus infinity
    // gives 0 and changes nothing.
    if (d / _currentMinZ > 1.0f) {
        const float ratio = d / _currentMinZ;
        rect.Width /= ratio;
        rect.Height /= ratio;
    }
    const float w = h * Aspect();
    // Keeps the view's half-width inside the bounds: a left edge at 0, a half-width of 5 and a
    // centre at 3 push the centre to 5. When the view is wider than the bounds the right edge,
    // tested later, wins; upwards the top edge does.
    if (const float push = _bounds->XMin() + w - rect.X; push > 0.0f) {
        rect.X += push;
    }
    if (const float push = _bounds->XMax() - w - rect.X; push < 0.0f) {
        rect.X += push;
    }
    if (const float push = _bounds->YMin() + h - rect.Y; push > 0.0f) {
        rect.Y += push;
    }
    if (const float push = _bounds->YMax() - h - rect.Y; push < 0.0f) {
        rect.Y += push;
    }
}

void GameCamera::FocusOnRect(SRect rect, float duration, float zoomOffset, std::function<void()> onComplete) {
    // Started first so that Move and Zoom find it active and run in step on one progress value.
    if (duration > 0.0f && !_tween.IsActive()) {
        StartTween(duration);
    }
    CheckFocusRect(rect, 0.0f);
    // The handler is not passed on here: with a duration of zero Move would run it before the zoom
    // was done.
    Move(glm::vec2(rect.X, rect.Y), duration, {});
    Zoom(rect, duration, zoomOffset);
    if (duration > 0.0f) {
        if (onComplete) {
            TweenCompleted.Add(std::move(onComplete));
        }
    } else if (onComplete) {
        onComplete();
    }
}

void GameCamera::ZoomForHalls(bool showHalls, float zoomTime, std::function<void()> onComplete) {
    StartTween(zoomTime);
    // The values follow StartTween, which does not touch them; its steps come later from the
    // clock. A positive delta moves closer, so showing the halls goes in by ROOM_DEPTH and hiding
    // them goes out by as much, within ChangeZ's limits.
    _startZ = Z();
    _deltaZ = showHalls ? MetaSettings::ROOM_DEPTH : -MetaSettings::ROOM_DEPTH;
    _hallsShowing = showHalls;
    if (onComplete) {
        TweenCompleted.Add(std::move(onComplete));
    }
}

void GameCamera::InterruptIfTweening() {
    if (IsTweening()) {
        Interrupt();
    }
}

void GameCamera::Interrupt() {
    if (_skipInterrupt) {
        return;
    }
    _tween.Kill();
    // The focus stops where it stands, without jumping to its goal, but its completion handlers
    // run as at a normal end.
    OnTweenComplete();
    // Move set the smoothing to zero, so the follower gets it back here.
    SetSmoothness(GameSettings::Me().camSmoothness);
}

void GameCamera::Reset() {
    // The tweens are killed without OnTweenComplete and the lists cleared below, so pending
    // handlers are dropped, not run.
    _tween.Kill();
    _tween = Tween();
    _windowTweener.Kill();
    _windowTweener = Tween();
    _orthographicTween.Kill();
    _orthographicTween = Tween();
    _followCam = Ref<CameraFollow>();
    _followCamWindow = Ref<CameraWindow>();
    _target = Ref<Node>();
    _defaultCamTarget = Ref<Node>();
    _offset = _camWindow = glm::vec2(0.0f);
    CameraFixer::Reset();
    TweenUpdated.Clear();
    TweenCompleted.Clear();
    _instance = Ref<GameCamera>();
    _engineCamera = Ref<Camera>();
    _fieldOfView = 60.0f;
    _screenToWorldK = _cmToWorldK = 0.0f;
    _dpc = 96.0f / 2.54f;
    _zOffset = _maxZ = _minZ = _closeViewZ = 0.0f;
    _currentMinZ = -std::numeric_limits<float>::infinity();
    _viewRect = SRect();
    _buildingBounds.reset();
    // Infinite bounds count as no limit in LateUpdateMe, which tests IsFinite, until an area is
    // given.
    _bounds = SRect::Infinite();
    _scrollBounds = SRect::Infinite();
    _tweenProgress = 0.0f;
    _startZ.reset();
    _deltaZ.reset();
    _startPos.reset();
    _deltaPos.reset();
    _skipInterrupt = false;
    _hallsShowing.reset();
    CloseViewChanged.DisconnectAll();
    CmToWorldChanged.DisconnectAll();
}

namespace {

// The constant exists for its initialiser, which registers the reset during static initialisation.
// ScreenSize is cleared here and not in Reset, so a direct call to Reset keeps the application's
// function.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    GameCamera::Reset();
    GameCamera::ScreenSize = nullptr;
});

}  // namespace

}  // namespace vh
