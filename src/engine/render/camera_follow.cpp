/*
 * Moves a node towards the weighted average of its targets and lays a passing shake over the
 * result. In a frame, Follow fades the targets in, averages them, measures the view at their depth
 * and smooths each axis towards its goal; ApplyShake then saves the local pose and offsets it, and
 * RemoveShake restores it when the frame ends. That order matters, since Follow starts from the
 * node's current position and would otherwise chase the shaken one. The smoothing velocity carries
 * over between frames.
 */
#include "engine/render/camera_follow.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "base/logging/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_window.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh {

VH_REGISTER_COMPONENT(CameraFollow);

namespace {

// A critically damped approach to a goal over a smoothing time (never overshoots, exact for any step length).
float SmoothTowards(float current, float goal, float& velocity, float smoothTime, float dt) {
    // Without a smoothing time the value jumps to the goal; without a time step it stays put.
    // Returning here also keeps the division below from meeting zero.
    if (smoothTime <= 0.0f || dt <= 0.0f) {
        velocity = 0.0f;
        return smoothTime <= 0.0f ? goal : current;
    }
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The polynomial approximates e^x. With current 0, goal 10, no velocity, smoothTime 0.2 and dt
    // 0.1, x is 1, decay about 0.368 and the result about 2.63.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;  // landed past the goal: stop on it
        velocity = 0.0f;
    }
    return result;
}

// Moves `focus` just enough that `goal` lies within a window of `size` round it.
float IntoWindow(float focus, float goal, float size) {
    // With focus 0 and size 4, a goal of 3 moves the focus to 1, leaving the goal on the edge. A
    // size of 0 always yields the goal itself.
    const float half = size * 0.5f;
    if (goal > focus + half) {
        return goal - half;
    }
    if (goal < focus - half) {
        return goal + half;
    }
    return focus;
}

}  // namespace

// The system ids are not copied, or destroying the copy would remove the original's systems.
// Velocity and shake start afresh, and Awake looks up the camera and window on the copy's own
// node.
CameraFollow::CameraFollow(const CameraFollow& other)
    : ComponentOf<CameraFollow>(other),
      _smoothing(other._smoothing),
      _offset(other._offset),
      _shakePresets(other._shakePresets),
      _targets(other._targets),
      _presets(other._presets) {}

void CameraFollow::Awake() {
    if (!_camera) {
        _camera = Ref<Camera>(GetNode().GetComponent<Camera>());
    }
    _window = Ref<CameraWindow>(GetNode().GetComponent<CameraWindow>());
    if (!_shakePresets.empty()) {
        _presets.LoadFile(_shakePresets);
    }
    World& world = GetWorld();
    Ref<CameraFollow> self(this);
    // Looks the component up again on each call, so a system does nothing while the component is
    // gone or inactive.
    auto guarded = [self](auto&& call) {
        return [self, call](const FrameTime& time) {
            if (CameraFollow* follow = self.Get(); follow && follow->ActiveAndEnabled()) {
                call(*follow, time);
            }
        };
    };
    // Follow before the late hooks; shake after them; the shake leaves again when the frame ends.
    _systems.push_back(world.AddSystem(
        FrameStep::Late, guarded([](CameraFollow& f, const FrameTime& t) { f.Follow(t.unscaledDt); }), -100));
    _systems.push_back(world.AddSystem(
        FrameStep::Late, guarded([](CameraFollow& f, const FrameTime& t) { f.ApplyShake(t.dt, t.unscaledDt); }), 1000));
    _systems.push_back(world.AddSystem(FrameStep::EndOfFrame,
                                       guarded([](CameraFollow& f, const FrameTime&) { f.RemoveShake(); }), -1000));
}

void CameraFollow::OnDestroy() {
    for (int id : _systems) {
        GetWorld().RemoveSystem(id);
    }
    _systems.clear();
}

// A target with a transition starts at weight 0 and is faded in by Follow. Adding a node twice
// makes two entries that both pull; RemoveTarget drops both.
void CameraFollow::AddTarget(Node& target, glm::vec2 influence, float transitionSeconds, glm::vec2 offset) {
    _targets.push_back({Ref<Node>(target), glm::clamp(influence, glm::vec2(0.0f), glm::vec2(1.0f)), offset,
                        transitionSeconds, transitionSeconds > 0.0f ? 0.0f : 1.0f});
}

void CameraFollow::RemoveTarget(const Node& target) {
    std::erase_if(_targets, [&](const Target& t) { return t.node.Get() == &target || !t.node; });
}

void CameraFollow::RemoveAllTargets() {
    _targets.clear();
}

void CameraFollow::MoveTo(glm::vec2 position) {
    Node& node = GetNode();
    glm::vec3 p = node.WorldPosition();
    p.x = position.x + _offset.x;
    p.y = position.y + _offset.y;
    node.SetWorldPosition(p);
    // Leftover velocity would carry the camera on past the point it was just placed at.
    _velocity = glm::vec2(0.0f);
}

void CameraFollow::SetCamera(Camera* camera) {
    _camera = Ref<Camera>(camera);
}

void CameraFollow::CalculateScreenSize(glm::vec2 screenPixels) {
    _screenPixels = screenPixels;
    glm::vec3 followed{0.0f};
    glm::vec2 weights{0.0f};
    if (!FollowedPoint(followed, weights)) {
        followed = glm::vec3(glm::vec2(GetNode().WorldPosition()) - _offset, 0.0f);  // the plane z = 0 by default
    }
    MeasureView(followed);
}

glm::vec2 CameraFollow::WindowSize() const {
    const CameraWindow* window = _window.Get();
    return window ? window->Size() * _screenSize : glm::vec2(0.0f);
}

void CameraFollow::MeasureView(const glm::vec3& followed) {
    const Camera* camera = _camera.Get();
    if (!camera || _screenPixels.y <= 0.0f) {
        _screenSize = glm::vec2(0.0f);  // no view to frame the point in: follow it exactly
        return;
    }
    const CameraView view = camera->View(_screenPixels);
    // A point behind the camera counts as depth 0. An orthographic half height of 5 on 1280 by 720
    // pixels gives a view about 17.8 by 10 units.
    const float halfHeight = view.HalfHeightAt(std::max(view.ToView(followed).z, 0.0f));
    _screenSize = glm::vec2(2.0f * halfHeight * _screenPixels.x / _screenPixels.y, 2.0f * halfHeight);
}

bool CameraFollow::FollowedPoint(glm::vec3& point, glm::vec2& weights) {
    glm::vec3 sum{0.0f};
    float depthWeight = 0.0f;
    weights = glm::vec2(0.0f);
    for (const Target& target : _targets) {
        if (!target.node) {
            continue;
        }
        const glm::vec3 position = target.node->WorldPosition();
        // The sums are divided by the total weights below, so a fade only matters between targets:
        // one at x 0 with weight 1 and one at x 10 with weight 0.5 give 5 / 1.5, about 3.33. A
        // lone target pulls fully from its first non-zero weight.
        const glm::vec2 w = target.influence * target.weight;
        sum.x += (position.x + target.offset.x) * w.x;
        sum.y += (position.y + target.offset.y) * w.y;
        sum.z += position.z * target.weight;
        depthWeight += target.weight;
        weights += w;
    }
    if (weights.x <= 0.0f && weights.y <= 0.0f) {
        return false;
    }
    // An axis without weight gets 0 as a placeholder, so callers must check `weights` before using
    // it.
    point = glm::vec3(weights.x > 0.0f ? sum.x / weights.x : 0.0f, weights.y > 0.0f ? sum.y / weights.y : 0.0f,
                      depthWeight > 0.0f ? sum.z / depthWeight : 0.0f);
    return true;
}

void CameraFollow::Follow(float seconds) {
    std::erase_if(_targets, [](const Target& t) { return !t.node; });
    if (_targets.empty()) {
        return;
    }
    // Fading comes before averaging, as a target still at weight 0 would not pull at all.
    for (Target& target : _targets) {
        if (target.weight < 1.0f) {
            target.weight =
                target.transition > 0.0f ? std::min(1.0f, target.weight + seconds / target.transition) : 1.0f;
        }
    }
    glm::vec3 followed{0.0f};
    glm::vec2 weights{0.0f};
    if (!FollowedPoint(followed, weights)) {
        return;
    }
    MeasureView(followed);  // the camera may have zoomed since the last frame
    const glm::vec2 window = WindowSize();
    Node& node = GetNode();
    glm::vec3 camera = node.WorldPosition();
    // The offset is taken off before the window and smoothing work on the followed point, and
    // added back when the camera is placed.
    const glm::vec2 focus = glm::vec2(camera) - _offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (weights[axis] <= 0.0f) {
            continue;  // no target pulls on this axis
        }
        const float goal = IntoWindow(focus[axis], followed[axis], window[axis]);
        camera[axis] = SmoothTowards(focus[axis], goal, _velocity[axis], _smoothing[axis], seconds) + _offset[axis];
    }
    node.SetWorldPosition(camera);
}

void CameraFollow::Shake(std::string_view presetName) {
    if (auto preset = _presets.Find(presetName)) {
        Shake(*preset);
        return;
    }
    Log::ErrorOnce(fmt::format("missing shake preset '{}'", presetName));
}

void CameraFollow::Shake(const ShakePreset& preset) {
    _shake.Start(preset);
}

void CameraFollow::ApplyShake(float scaledSeconds, float realSeconds) {
    if (!_shake.IsShaking()) {
        return;
    }
    const glm::vec3 shake = _shake.Advance(_shake.IgnoresTimeScale() ? realSeconds : scaledSeconds);
    Node& node = GetNode();
    // The saved pose must be unshaken, so RemoveShake has to run before the next call here;
    // otherwise the shakes would pile up.
    _restPosition = node.LocalPosition();
    _restRotation = node.LocalRotation();
    node.SetLocalPosition(_restPosition + glm::vec3(shake.x, shake.y, 0.0f));
    node.SetLocalRotation(_restRotation * glm::angleAxis(glm::radians(shake.z), glm::vec3(0, 0, 1)));
    _shaken = true;
}

void CameraFollow::RemoveShake() {
    // Tests its own flag rather than IsShaking, which already turns false within the frame that
    // ends the shake.
    if (!_shaken) {
        return;
    }
    // Put back exactly what was there, so a shake never leaves rounding behind.
    GetNode().SetLocalPosition(_restPosition);
    GetNode().SetLocalRotation(_restRotation);
    _shaken = false;
}

}  // namespace vh
