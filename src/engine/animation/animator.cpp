/*
 * Runs a controller's state machine and writes the current state's clip onto nodes and components
 * below the animator. Plays become state indices in a queue, and Advance drains that queue at
 * fixed points, so a listener or clip event that asks for a play does not switch the state in the
 * middle of the work that called it. Every switch goes through Enter, which reports the exit,
 * binds the new clip's tracks to live targets, keys time 0 and reports the entry. Parameters sit
 * in one float array parallel to the controller's parameter list, which setters write and
 * transition conditions read. SetController resets all of this, because the indices and track
 * pointers are valid for one controller only.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <set>

#include "engine/animation/animation_targets.h"
#include "engine/animation/state_hash.h"
#include "base/logging/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh {

VH_REGISTER_COMPONENT(Animator);

namespace {

constexpr int kMaxChangesPerStep = 16;  // a loop of plays raised by notifications stops here

// The set lives as long as the process and is shared by all animators, so the same text from two
// nodes is logged once.
void WarnOnce(const std::string& message) {
    static std::set<std::string, std::less<>> seen;
    if (seen.insert(message).second) {
        Log::Warning("{}", message);
    }
}

}  // namespace

// Parameter values come along as they stand at the moment of copying, not as the controller's
// defaults. State, queue and bound tracks are left out: the tracks refer to the original's nodes,
// and the copy binds its own when it enters its first state.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      _controller(other._controller),
      _unscaled(other._unscaled),
      _speed(other._speed),
      _data(other._data),
      _values(other._values) {}

void Animator::Awake() {
    // A controller that is already set, by SetController or by copying, wins over the authored
    // file.
    if (!_data && !_controller.empty()) {
        auto controller = AnimatorController::Load(_controller);
        if (!controller) {
            Log::ErrorOnce(
                fmt::format("animator on '{}': controller '{}' did not load", GetNode().Path(), _controller));
        }
        // After a failed load this passes null. The animator then stays idle, since Play and
        // Advance both return early without data.
        SetController(std::move(controller));
    }
}

void Animator::OnDisable() {
    // Only the queue is dropped. State, state time and parameter values stay, so the animator goes
    // on from the same point when it is enabled again.
    _pending.clear();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // This may free the previous controller, and the old bound tracks point into its clips, so
    // they must be cleared below before anything keys again.
    _data = std::move(controller);
    // Values are matched to parameters by index, so the array is rebuilt in the order of
    // Parameters().
    _values.clear();
    if (_data) {
        for (const auto& parameter : _data->Parameters()) {
            _values.push_back(parameter.defaultValue);
        }
    }
    // With -1 the next Advance enters a state afresh. No StateExited is raised for the state that
    // was running.
    _state = -1;
    _stateTime = 0.0;
    _pending.clear();
    _bound.clear();
}

// --- Plays and parameters ---------------------------------------------------------------------------------------

bool Animator::HasState(int32_t stateHash) const {
    return _data && _data->FindState(stateHash) >= 0;
}

void Animator::Play(int32_t stateHash) {
    if (!ActiveAndEnabled() || !_data) {
        return;
    }
    const int state = _data->FindState(stateHash);
    if (state < 0) {
        // A missing state is a missing animation: an error, so tests notice it, once per controller and hash.
        Log::ErrorOnce(fmt::format("animator '{}' has no state with hash {}", _data->Name(), stateHash));
        return;
    }
    // The index is queued instead of the hash, which holds because SetController empties the queue
    // whenever the list of states changes.
    _pending.push_back(state);
}

void Animator::Play(std::string_view stateName) {
    Play(StateHash(stateName));
}

int32_t Animator::CurrentStateHash() const {
    return (_data && _state >= 0) ? _data->States()[static_cast<std::size_t>(_state)].hash : 0;
}

int Animator::Parameter(int32_t hash, std::string_view name) const {
    // Without a controller the result is -1 and nothing is logged; with one, an unknown parameter
    // is warned about.
    const int index = _data ? _data->FindParameter(hash) : -1;
    if (index < 0 && _data) {
        WarnOnce(fmt::format("animator '{}' has no parameter '{}'", _data->Name(),
                             name.empty() ? fmt::to_string(hash) : std::string(name)));
    }
    return index;
}

// Every parameter is kept as a float, and the type argument is not looked at: SetBool on a float
// parameter stores 1 or 0. Writing an unknown parameter changes nothing.
void Animator::SetValue(int32_t hash, std::string_view name, float value, ParameterType) {
    if (const int index = Parameter(hash, name); index >= 0) {
        _values[static_cast<std::size_t>(index)] = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(StateHash(name), name, value ? 1.0f : 0.0f, ParameterType::Bool);
}
void Animator::SetBool(int32_t hash, bool value) {
    SetValue(hash, {}, value ? 1.0f : 0.0f, ParameterType::Bool);
}
void Animator::SetInt(std::string_view name, int value) {
    SetValue(StateHash(name), name, static_cast<float>(value), ParameterType::Int);
}
void Animator::SetInt(int32_t hash, int value) {
    SetValue(hash, {}, static_cast<float>(value), ParameterType::Int);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(StateHash(name), name, value, ParameterType::Float);
}
void Animator::SetTrigger(std::string_view name) {
    SetValue(StateHash(name), name, 1.0f, ParameterType::Trigger);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(StateHash(name), name, 0.0f, ParameterType::Trigger);
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(StateHash(name), name);
    return index >= 0 && _values[static_cast<std::size_t>(index)] != 0.0f;
}
int Animator::GetInt(std::string_view name) const {
    const int index = Parameter(StateHash(name), name);
    // The cast cuts off the fraction, so a parameter set to 2.7 reads as 2. Unknown parameters
    // read as 0.
    return index >= 0 ? static_cast<int>(_values[static_cast<std::size_t>(index)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(StateHash(name), name);
    return index >= 0 ? _values[static_cast<std::size_t>(index)] : 0.0f;
}

// --- The step ---------------------------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    // An inactive animator does not advance its time, and a step without a controller does
    // nothing.
    if (!_data || !ActiveAndEnabled()) {
        return;
    }
    if (_state < 0) {
        // A play asked before the first step starts there, so the default state is neither entered nor left
        // (a listener would otherwise take the default state's exit for the end of the play).
        const int first = _pending.empty() ? _data->DefaultState() : _pending.back();
        _pending.clear();
        Enter(first);
    }
    ApplyPending();
    // Listeners called above may have set another controller, which puts the state back to -1, or
    // ended this component. The state index is used right below, so both are checked first.
    if (_state < 0 || !Alive()) {
        return;
    }
    const AnimatorState& state = _data->States()[static_cast<std::size_t>(_state)];
    const double before = _stateTime;
    // State time runs on past the length and is not wrapped here; KeyClip folds it for looping
    // clips and Holds needs the full count. A step of 0.1 s at animator speed 2 and state speed
    // 1.5 adds 0.3.
    _stateTime += static_cast<double>(seconds) * _speed * state.speed;
    KeyClip(before, _stateTime);
    // Plays asked by clip events are applied before transitions are tested, so the conditions are
    // judged from the state that was just played.
    ApplyPending();
    // At most one transition is taken in a step. The queue is drained once more for plays raised
    // by its exit and entry.
    if (Alive() && TakeTransition()) {
        ApplyPending();
    }
}

void Animator::ApplyPending() {
    for (int changes = 0; !_pending.empty() && Alive(); ++changes) {
        // Sixteen changes go through; if a play is still waiting after them, it is dropped with an
        // error. The count starts again with each call, not with each frame.
        if (changes == kMaxChangesPerStep) {
            Log::Error("animator on '{}': plays raised by its own notifications did not settle", GetNode().Path());
            _pending.clear();
            return;
        }
        // Of several plays asked in one step, the last one counts.
        const int state = _pending.back();
        // Emptied before Enter, so that a play asked by a listener during the change lands in a
        // fresh queue and is picked up by the next pass.
        _pending.clear();
        Enter(state);
    }
}

// Entering the current state again is a full restart: exit and entry are both reported and time
// goes back to 0.
void Animator::Enter(int state) {
    const auto& states = _data->States();
    ++_notifying;
    if (_state >= 0) {
        // The old state is still current here, so a listener that asks for CurrentStateHash gets
        // the state being left.
        StateExited(states[static_cast<std::size_t>(_state)].hash);
    }
    _state = state;
    _stateTime = 0.0;
    // Binding needs the new state index. Together with the keying below it comes before
    // StateEntered, so listeners find the nodes already in the clip's first pose.
    BindClip();
    // Events fire when they lie after the start and up to the end of the span, so a start of -1
    // lets an event at exactly 0 through.
    KeyClip(-1.0, 0.0);  // the first key and the events at time 0
    StateEntered(states[static_cast<std::size_t>(state)].hash);
    --_notifying;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.exitTime) {
        const float length = _data->States()[static_cast<std::size_t>(_state)].length;
        // Not wrapped for loops: with a length of 0.5 and a state time of 0.75 this is 1.5, so an
        // exit time of 2 waits for the second pass to end. A state of length 0 counts as finished
        // at once.
        const double normalised = length > 0.0f ? _stateTime / length : 1.0;
        if (normalised < *transition.exitTime) {
            return false;
        }
    }
    // All conditions must hold. A transition with none passes as soon as its exit time does, or
    // immediately if it has no exit time.
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = _values[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state come before the state's own, and within each list the first one
    // that holds wins, so their order in the controller is their priority.
    for (const AnimatorTransition& transition : _data->AnyStateTransitions()) {
        // A transition from any state into the current one would restart it every step.
        if (transition.target != _state && Holds(transition)) {
            taken = &transition;
            break;
        }
    }
    if (!taken) {
        for (const AnimatorTransition& transition : _data->States()[static_cast<std::size_t>(_state)].transitions) {
            // Unlike the list above, a state's own transition may lead back to itself and restart
            // it.
            if (Holds(transition)) {
                taken = &transition;
                break;
            }
        }
    }
    if (!taken) {
        return false;
    }
    // A trigger is used up by the transition it fires.
    for (const AnimatorCondition& condition : taken->conditions) {
        if (_data->Parameters()[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger) {
            // Cleared before Enter, so a trigger set again by a listener during the change is kept
            // for a later step.
            _values[static_cast<std::size_t>(condition.parameter)] = 0.0f;
        }
    }
    Enter(taken->target);
    return true;
}

// --- Clips ------------------------------------------------------------------------------------------------------

void Animator::BindClip() {
    // Targets are looked up once per entry, not per step. A node added later under a track's path
    // is not picked up until the state is entered again.
    _bound.clear();
    const AnimatorState& state = _data->States()[static_cast<std::size_t>(_state)];
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = _data->Clips()[static_cast<std::size_t>(state.clip)];
    for (const ClipTrack& track : clip.tracks) {
        BoundTrack bound;
        // Points into the clip owned by the controller, which _data keeps alive while the track is
        // bound.
        bound.track = &track;
        Node* node = track.path.empty() ? &GetNode() : GetNode().FindPath(track.path);
        if (!node) {
            Log::ErrorOnce(fmt::format("{}: clip '{}' keys a missing node '{}' under '{}'", _data->Name(), clip.name,
                                       track.path, GetNode().Path()));
            // Only this track is left out; the clip's other tracks still play.
            continue;
        }
        bound.node = node;
        for (const auto& component : node->Components()) {
            const bool fits = (track.property == ClipProperty::Alpha && dynamic_cast<AlphaTarget*>(component.get())) ||
                              (track.property == ClipProperty::Color && dynamic_cast<ColorTarget*>(component.get())) ||
                              (track.property == ClipProperty::Field && component->TypeName() == track.component);
            // The first living component that fits is taken, in the node's component order; later
            // ones of the same kind are not keyed.
            if (fits && component->Alive()) {
                bound.component = component.get();
                if (track.property == ClipProperty::Field) {
                    // A raw pointer to a float that belongs to the component, so it may be written
                    // only while the component reference beside it still resolves.
                    bound.field = component->FloatField(track.field);
                }
                break;
            }
        }
        // Active, position, scale and rotation act on the node itself and need no component.
        const bool needsComponent = track.property == ClipProperty::Alpha || track.property == ClipProperty::Color ||
                                    track.property == ClipProperty::Field;
        if (needsComponent && (!bound.component || (track.property == ClipProperty::Field && !bound.field))) {
            Log::ErrorOnce(fmt::format("{}: clip '{}' keys {} {}{}{} that '{}' does not have", _data->Name(), clip.name,
                                       EnumName(track.property), track.component, track.field.empty() ? "" : ".",
                                       track.field, node->Path()));
            continue;
        }
        _bound.push_back(bound);
    }
}

void Animator::KeyClip(double from, double to) {
    const AnimatorState& state = _data->States()[static_cast<std::size_t>(_state)];
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = _data->Clips()[static_cast<std::size_t>(state.clip)];
    const double length = clip.length;
    double at = to;
    if (length <= 0.0) {
        at = 0.0;
    } else if (clip.loop) {
        // A looping clip folds the time: length 0.5 at state time 1.25 samples at 0.25. Without
        // looping the time stops at the length and the last pose is held.
        at = std::fmod(to, length);
    } else {
        at = std::min(to, length);
    }
    for (const BoundTrack& bound : _bound) {
        const glm::vec4 v = bound.track->Sample(static_cast<float>(at));
        Node* node = bound.node.Get();
        // The target may have been destroyed since the clip was bound; its track is then passed
        // over.
        if (!node) {
            continue;
        }
        switch (bound.track->property) {
            case ClipProperty::Active:
                node->SetActive(v.x > 0.5f);
                break;
            case ClipProperty::Position:
                node->SetLocalPosition(glm::vec3(v));
                break;
            case ClipProperty::Scale:
                node->SetLocalScale(glm::vec3(v));
                break;
            case ClipProperty::Rotation:
                node->SetLocalEulerAngles(glm::vec3(v));
                break;
            case ClipProperty::Alpha:
                // A component that is gone gives null here, and casting null gives null again, so
                // the key is skipped.
                if (auto* target = dynamic_cast<AlphaTarget*>(bound.component.Get())) {
                    target->SetAlpha(v.x);
                }
                break;
            case ClipProperty::Color:
                if (auto* target = dynamic_cast<ColorTarget*>(bound.component.Get())) {
                    target->SetColorRgba(v);
                }
                break;
            case ClipProperty::Field:
                if (bound.component) {
                    *bound.field = v.x;
                }
                break;
        }
    }

    // Events whose time was passed in this step, in every loop that was passed.
    const int32_t entered = CurrentStateHash();
    const auto fire = [&](const ClipEvent& event, double eventTime) {
        // The span is open at its start and closed at its end, so an event on the border of two
        // steps fires in the first of them and not again in the second. Life and state are checked
        // before each event, because an earlier handler may have changed them.
        if (from < eventTime && eventTime <= to && Alive() && CurrentStateHash() == entered) {
            CallEvent(event);
        }
    };
    if (clip.loop && length > 0.0) {
        // Covers each pass the step touched. With length 0.5, a step from 0.4 to 1.1 and an event
        // at 0.25, passes 0 to 2 give 0.25, 0.75 and 1.25, and only 0.75 fires. The start of -1
        // used on entry is raised to 0.
        const auto first = static_cast<int64_t>(std::floor(std::max(0.0, from) / length));
        const auto last = static_cast<int64_t>(std::floor(to / length));
        for (int64_t loop = first; loop <= last; ++loop) {
            for (const ClipEvent& event : clip.events) {
                fire(event, static_cast<double>(loop) * length + event.time);
            }
        }
    } else {
        // Compared with the unclamped state time, so an event placed after the clip's length still
        // fires once the state has run that long.
        for (const ClipEvent& event : clip.events) {
            fire(event, event.time);
        }
    }
}

void Animator::CallEvent(const ClipEvent& event) {
    // The list is copied as references first, because a handler may add or destroy components
    // while the calls go on.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : GetNode().Components()) {
        receivers.emplace_back(component.get());
    }
    bool received = false;
    for (const auto& receiver : receivers) {
        if (Component* component = receiver.Get()) {
            // Every component is offered the event, even after one has taken it.
            GetWorld().Guard(event.method, [&] { received |= component->CallMethod(event.method, event.argument); });
        }
    }
    if (!received) {
        Log::ErrorOnce(fmt::format("{}: no component on '{}' takes the event '{}'", _data->Name(), GetNode().Path(),
                                   event.method));
    }
}

}  // namespace vh
