#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace vh {

class Node;

/// Plays a state machine on its node: figures' states for their models, screens' clips for their nodes.
///
/// The animator runs in the frame's animation step, on scaled time or, when marked unscaled, on real time. Each
/// step applies queued plays, advances the state (keying its clip and calling its events), then takes the first
/// transition whose conditions hold. Every change of state reports the old state's exit before the new state's entry,
/// with their hashes. A play, or a change raised from inside a notification, waits in the queue and is applied
/// after that notification, in the same step.
class Animator final : public ComponentOf<Animator> {
public:
    Animator() = default;
    /// A copy has the same authored fields and controller, starts from the default state and has no listeners.
    Animator(const Animator& other);

    /// Raised with the hash of a state as it is entered and as it is left.
    Signal<int32_t> StateEntered;
    Signal<int32_t> StateExited;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* Controller() const { return _data.get(); }

    /// Asks for a state by hash, from its start; applied in this frame's animation step. An unknown hash plays
    /// nothing, and a play while the node is inactive is ignored.
    void Play(int32_t stateHash);
    void Play(std::string_view stateName);
    [[nodiscard]] bool HasState(int32_t stateHash) const;

    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t hash, bool value);
    void SetInt(std::string_view name, int value);
    void SetInt(int32_t hash, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] int GetInt(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;

    /// The current state's hash, 0 before the first step.
    [[nodiscard]] int32_t CurrentStateHash() const;
    /// Seconds the current state has run, times its speed.
    [[nodiscard]] double StateTime() const { return _stateTime; }
    [[nodiscard]] bool Unscaled() const { return _unscaled; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// One step of the state machine by the given seconds; the frame's animation step calls it.
    void Advance(float seconds);

    void Awake() override;
    void OnDisable() override;

private:
    std::string _controller;  ///< controller file
    bool _unscaled = false;   ///< runs on real time, so time scale 0 does not stop it
    float _speed = 1.0f;
    VH_FIELDS(Animator, _controller, _unscaled, _speed);

    struct BoundTrack {
        const ClipTrack* track = nullptr;
        Ref<Node> node;
        Ref<Component> component;
        float* field = nullptr;
    };

    [[nodiscard]] int Parameter(int32_t hash, std::string_view name) const;
    void SetValue(int32_t hash, std::string_view name, float value, ParameterType expected);
    void ApplyPending();
    void Enter(int state);
    void BindClip();
    void KeyClip(double from, double to);
    void CallEvent(const ClipEvent& event);
    bool TakeTransition();
    [[nodiscard]] bool Holds(const AnimatorTransition& transition) const;

    std::shared_ptr<const AnimatorController> _data;
    std::vector<float> _values;
    int _state = -1;
    double _stateTime = 0.0;
    std::vector<int> _pending;
    std::vector<BoundTrack> _bound;
    int _notifying = 0;
};

}  // namespace vh
