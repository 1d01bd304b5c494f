#include "engine/render/camera_follow.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh {

VH_REGISTER_COMPONENT(CameraFollow);

namespace {

// A critically damped approach to a goal over a smoothing time (never overshoots, exact for any step length).
float SmoothTowards(float current, float goal, float& velocity, float smoothTime, float dt) {
    if (smoothTime <= 0.0f || dt <= 0.0f) {
        velocity = 0.0f;
        return smoothTime <= 0.0f ? goal : current;
    }
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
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

CameraFollow::CameraFollow(const CameraFollow& other)
    : ComponentOf<CameraFollow>(other),
      _smoothing(other._smoothing),
      _offset(other._offset),
      _window(other._window),
      _shakePresets(other._shakePresets),
      _targets(other._targets),
      _presets(other._presets) {}

void CameraFollow::Awake() {
    if (!_shakePresets.empty()) {
        _presets.LoadFile(_shakePresets);
    }
    World& world = GetWorld();
    Ref<CameraFollow> self(this);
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
    _velocity = glm::vec2(0.0f);
}

void CameraFollow::Follow(float seconds) {
    std::erase_if(_targets, [](const Target& t) { return !t.node; });
    if (_targets.empty()) {
        return;
    }
    glm::vec2 sum{0.0f};
    glm::vec2 weights{0.0f};
    for (Target& target : _targets) {
        if (target.weight < 1.0f) {
            target.weight =
                target.transition > 0.0f ? std::min(1.0f, target.weight + seconds / target.transition) : 1.0f;
        }
        const glm::vec3 position = target.node->WorldPosition();
        const glm::vec2 w = target.influence * target.weight;
        sum += (glm::vec2(position) + target.offset) * w;
        weights += w;
    }
    Node& node = GetNode();
    glm::vec3 camera = node.WorldPosition();
    const glm::vec2 focus = glm::vec2(camera) - _offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (weights[axis] <= 0.0f) {
            continue;  // no target pulls on this axis
        }
        const float goal = IntoWindow(focus[axis], sum[axis] / weights[axis], _window[axis]);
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
    _restPosition = node.LocalPosition();
    _restRotation = node.LocalRotation();
    node.SetLocalPosition(_restPosition + glm::vec3(shake.x, shake.y, 0.0f));
    node.SetLocalRotation(_restRotation * glm::angleAxis(glm::radians(shake.z), glm::vec3(0, 0, 1)));
    _shaken = true;
}

void CameraFollow::RemoveShake() {
    if (!_shaken) {
        return;
    }
    // Put back exactly what was there, so a shake never leaves rounding behind.
    GetNode().SetLocalPosition(_restPosition);
    GetNode().SetLocalRotation(_restRotation);
    _shaken = false;
}

}  // namespace vh
