/*
 * Runs tweens: each handle shares a TweenState whose driver turns progress into a value. A
 * creation function picks a driver, Make registers the state with the default clock, and from
 * there Advance counts off the delay, begins the driver once, and feeds it loop by loop through
 * ApplyLoop until the loops are done. A sequence is a tween whose driver advances other states, so
 * items leave the clock when they are inserted. A setter can kill the tween or end its owner, so
 * Active is checked again after an Apply before the state goes on.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/logging/log.h"
#include "engine/tween/tween_clock.h"

namespace vh {
namespace detail {
namespace {

// Gives float and vector values one name for their size, so ValueDriver's Distance fits both.
float Length(float v) {
    return std::abs(v);
}
template <int N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

/// Moves one value from a start (fixed, or read when the tween begins) to an end.
template <typename T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T from, T to)
        : _getter(std::move(getter)), _setter(std::move(setter)), _from(from), _to(to) {}

    void Begin() override {
        // Without a getter the start given at construction stays, so a rewound tween begins from
        // the same value.
        if (_getter) {
            _from = _getter();
        }
    }
    void Apply(float eased, float) override { _setter(_from + (_to - _from) * eased); }
    // Holds only after Begin; before that _from may be a placeholder.
    [[nodiscard]] float Distance() const override { return Length(_to - _from); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _from;
    T _to;
};

class IntDriver final : public TweenDriver {
public:
    IntDriver(std::function<int()> getter, std::function<void(int)> setter, int from, int to)
        : _getter(std::move(getter)), _setter(std::move(setter)), _from(from), _to(to) {}

    void Begin() override {
        if (_getter) {
            _from = _getter();
        }
    }
    void Apply(float eased, float) override {
        const float value = static_cast<float>(_from) + static_cast<float>(_to - _from) * eased;
        // Rounds to the nearest number, so 0 to 3 shows 1 at 0.4 and 2 at 0.5. A cast alone would
        // cut 2.9 to 2 and show each number late.
        _setter(static_cast<int>(std::lrint(value)));
    }
    [[nodiscard]] float Distance() const override { return static_cast<float>(std::abs(_to - _from)); }

private:
    std::function<int()> _getter;
    std::function<void(int)> _setter;
    int _from;
    int _to;
};

class QuatDriver final : public TweenDriver {
public:
    QuatDriver(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat to)
        : _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}

    void Begin() override { _from = _getter(); }
    // glm's slerp takes the shorter way round.
    void Apply(float eased, float) override { _setter(glm::normalize(glm::slerp(_from, _to, eased))); }
    [[nodiscard]] float Distance() const override {
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(_from) * _to)));
    }

private:
    std::function<glm::quat()> _getter;
    std::function<void(glm::quat)> _setter;
    glm::quat _from{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _to;
};

// Changes nothing; Delay uses it to let time pass until its callback.
class NothingDriver final : public TweenDriver {
public:
    void Apply(float, float) override {}
};

/// Runs its items by time: tweens from their start times, callbacks when their time is passed.
class SequenceDriver final : public TweenDriver {
public:
    // Holds a tween or a callback, or neither for an interval, which only lengthens the sequence.
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenState> tween;
        std::function<void()> call;
        float fed = -1.0f;  // seconds already given to the tween; -1 before its start
    };

    [[nodiscard]] bool IsSequence() const override { return true; }

    void Apply(float, float linear) override {
        // Reads the uneased progress, so an ease set on a sequence has no effect and items keep
        // their own timing.
        const float now = linear * _length;
        if (now < _time) {  // a new loop: everything starts over
            Rewind();
        }
        for (Item& item : _items) {
            const float local = now - item.start;
            if (item.tween) {
                if (local < 0.0f || !item.tween->Active()) {
                    continue;
                }
                // The first feed hands over all the time since the item's start, later ones the
                // difference: an item starting at 1 gets 0.2 when now is 1.2 and 0.3 when it is
                // 1.5.
                item.tween->Advance(item.fed < 0.0f ? local : local - item.fed);
                item.fed = local;
                // Summed steps may fall a hair short of the end; the sequence's clock is the one that counts.
                const float total = item.tween->TotalSeconds();
                if (total >= 0.0f && local >= total) {
                    item.tween->Finish(true);
                }
            } else if (item.call && _time < item.start && item.start <= now) {
                // The window excludes the last time and includes the present one, so steady
                // forward steps fire a callback once per pass; _time starts at -1 to let one at 0
                // fire.
                auto call = item.call;
                call();
            }
        }
        _time = now;
    }

    void OnKill() override {
        for (Item& item : _items) {
            if (item.tween) {
                // The kill is passed down, so the items of a nested sequence end too.
                item.tween->killed = true;
                item.tween->driver->OnKill();
            }
        }
    }

    void Rewind() {
        _time = -1.0f;
        for (Item& item : _items) {
            item.fed = -1.0f;
            if (item.tween) {
                // Clears the item's begun flag, so a tween with a getter takes its next start from
                // where the value then stands, not from where it first began.
                item.tween->Rewind();
            }
        }
    }

    void Add(Item item, float end) {
        _items.push_back(std::move(item));
        // The latest end counts: an item from 1 to 2 leaves a length of 3 as it is.
        _length = std::max(_length, end);
    }
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] float LastStart() const { return _lastStart; }
    void SetLastStart(float start) { _lastStart = start; }

private:
    std::vector<Item> _items;
    float _length = 0.0f;
    float _lastStart = 0.0f;
    float _time = -1.0f;
};

}  // namespace

void TweenState::BeginOnce() {
    if (begun) {
        return;
    }
    begun = true;
    // Begin comes before Distance, which needs the start it reads.
    driver->Begin();
    if (speedBased) {
        const float speed = speedOrDuration;
        // Distance 300 at speed 100 lasts 3 seconds; a speed of 0 or less gives length 0, which
        // jumps to the end.
        duration = speed > 0.0f ? driver->Distance() / speed : 0.0f;
    }
}

void TweenState::ApplyLoop(float progress, int loopIndex) {
    // Odd loops run back: at progress 0.25 the ease is asked for 0.75, so the way back retraces
    // the same path in reverse.
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const float p = backwards ? 1.0f - progress : progress;
    const float eased = curve ? curve->Evaluate(p) : vh::Evaluate(ease, p);
    driver->Apply(eased, p);
}

float TweenState::EndProgress() const {
    // A yoyo over an even number of loops ends where it began.
    return (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) ? 0.0f : 1.0f;
}

void TweenState::Advance(float seconds) {
    // Comes first, so that nothing below calls into an owner that is gone.
    if (!OwnerAlive()) {
        killed = true;
    }
    if (!Active() || paused) {
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay) {
            return;
        }
        // Passes on what is left of the step: with a delay of 0.5, 0.4 elapsed and a step of 0.3,
        // the tween gets 0.2.
        seconds = static_cast<float>(delayElapsed - delay);
    }
    BeginOnce();
    elapsed += seconds;
    for (;;) {
        if (duration > 0.0f && elapsed < duration) {
            ApplyLoop(static_cast<float>(elapsed / duration), loopsDone);
            return;
        }
        // Each finished loop gets its exact end applied, even when one step spans several: with
        // length 1, 2.2 seconds end loops 0 and 1 and leave 0.2 for loop 2.
        ApplyLoop(1.0f, loopsDone);
        ++loopsDone;
        if (!Active()) {
            return;  // the value's setter ended the owner or killed the tween
        }
        if (loops >= 0 && loopsDone >= loops) {
            // Set before the callback, so that IsComplete already holds inside it.
            complete = true;
            if (onComplete) {
                // A copy, because the callback may set a new onComplete and would otherwise
                // destroy itself while running.
                auto call = onComplete;
                call();
            }
            return;
        }
        if (duration <= 0.0f) {
            elapsed = 0.0;  // an endless loop of no length: once a step is enough
            return;
        }
        elapsed -= duration;
    }
}

// Jumps to the end past delay, pause and remaining loops; an endless tween stops at progress 1.
void TweenState::Finish(bool callBack) {
    if (!OwnerAlive()) {
        killed = true;
    }
    if (!Active()) {
        return;
    }
    // A tween still in its delay has no start yet, and an even yoyo needs it to return there.
    BeginOnce();
    const float end = EndProgress();
    const float eased = curve ? curve->Evaluate(end) : vh::Evaluate(ease, end);
    driver->Apply(eased, end);
    if (!Active()) {
        return;
    }
    complete = true;
    if (callBack && onComplete) {
        auto call = onComplete;
        call();
    }
}

// Makes the state ready to run again from the delay on; killed and paused stay as they are.
void TweenState::Rewind() {
    elapsed = 0.0;
    delayElapsed = 0.0;
    loopsDone = 0;
    begun = false;
    complete = false;
    if (speedBased) {
        duration = speedOrDuration;
    }
    if (driver->IsSequence()) {
        // IsSequence serves as the type check, so no other driver may return true from it.
        static_cast<SequenceDriver&>(*driver).Rewind();
    }
}

void TweenState::LeaveClock() {
    if (clock) {
        clock->Remove(*this);
    }
    // SetClock skips a state without a clock, so it cannot put a sequence's item back on one.
    clock = nullptr;
}

float TweenState::TotalSeconds() const {
    if (loops < 0) {
        return -1.0f;
    }
    // Delay 0.5, length 2 and 3 loops make 6.5: the delay is counted once.
    return delay + duration * static_cast<float>(loops);
}

}  // namespace detail

// --- Creation ---------------------------------------------------------------------------------------------------

Tween Tween::Make(const Owned& owner, std::unique_ptr<detail::TweenDriver> driver, float seconds) {
    auto state = std::make_shared<detail::TweenState>();
    state->driver = std::move(driver);
    state->owner = owner.GetLifetime().Watch();
    // AllOf only compares this address; the owner's life is followed through the watch above.
    state->target = &owner;
    state->duration = seconds;
    // Keeps the raw number, which SetSpeedBased may turn into a speed.
    state->speedOrDuration = seconds;
    TweenClock::Default().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Float(const Owned& owner, float from, float to, float seconds, FloatSetter setter) {
    return Make(owner, std::make_unique<detail::ValueDriver<float>>(nullptr, std::move(setter), from, to), seconds);
}

Tween Tween::Float(const Owned& owner, std::function<float()> getter, FloatSetter setter, float to, float seconds) {
    return Make(owner, std::make_unique<detail::ValueDriver<float>>(std::move(getter), std::move(setter), 0.0f, to),
                seconds);
}

Tween Tween::Int(const Owned& owner, int from, int to, float seconds, std::function<void(int)> setter) {
    return Make(owner, std::make_unique<detail::IntDriver>(nullptr, std::move(setter), from, to), seconds);
}

Tween Tween::Int(const Owned& owner, std::function<int()> getter, std::function<void(int)> setter, int to,
                 float seconds) {
    return Make(owner, std::make_unique<detail::IntDriver>(std::move(getter), std::move(setter), 0, to), seconds);
}

Tween Tween::Vec2(const Owned& owner, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                  glm::vec2 to, float seconds) {
    return Make(owner,
                std::make_unique<detail::ValueDriver<glm::vec2>>(std::move(getter), std::move(setter), glm::vec2{}, to),
                seconds);
}

Tween Tween::Vec3(const Owned& owner, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                  glm::vec3 to, float seconds) {
    return Make(owner,
                std::make_unique<detail::ValueDriver<glm::vec3>>(std::move(getter), std::move(setter), glm::vec3{}, to),
                seconds);
}

Tween Tween::Color(const Owned& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                   glm::vec4 to, float seconds) {
    return Make(owner,
                std::make_unique<detail::ValueDriver<glm::vec4>>(std::move(getter), std::move(setter), glm::vec4{}, to),
                seconds);
}

Tween Tween::Quat(const Owned& owner, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                  glm::quat to, float seconds) {
    return Make(owner, std::make_unique<detail::QuatDriver>(std::move(getter), std::move(setter), to), seconds);
}

Tween Tween::Delay(const Owned& owner, float seconds, std::function<void()> call) {
    Tween tween = Make(owner, std::make_unique<detail::NothingDriver>(), seconds);
    tween.SetEase(Ease::Linear).OnComplete(std::move(call));
    return tween;
}

Tween Tween::Custom(const Owned& owner, std::unique_ptr<detail::TweenDriver> driver, float seconds) {
    return Make(owner, std::move(driver), seconds);
}

Tween Tween::Sequence(const Owned& owner) {
    // Length 0 until items come, so add them before the clock's next step, which could otherwise
    // complete the empty sequence.
    Tween tween = Make(owner, std::make_unique<detail::SequenceDriver>(), 0.0f);
    tween._state->ease = Ease::Linear;
    return tween;
}

// --- Settings ---------------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (_state) {
        _state->ease = ease;
        // ApplyLoop prefers a curve, so an old one would hide the new ease.
        _state->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    if (_state) {
        _state->curve = curve;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_state) {
        _state->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_state) {
        // 0 counts as 1 loop, any negative number as endless.
        _state->loops = loops < 0 ? -1 : std::max(1, loops);
        _state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // Too late once begun, as the length has been worked out by then.
    if (_state && !_state->begun) {
        _state->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetIndependent(bool independent) {
    if (_state) {
        _state->independent = independent;
    }
    return *this;
}

Tween& Tween::SetClock(TweenClock& clock) {
    if (_state && _state->clock && _state->clock != &clock) {
        _state->clock->Remove(*_state);
        clock.Add(_state);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (_state) {
        _state->onComplete = std::move(call);
    }
    return *this;
}

// --- Sequences --------------------------------------------------------------------------------------------------

detail::TweenState& Tween::SequenceState() const {
    if (!_state || !_state->driver->IsSequence()) {
        throw std::logic_error("only a sequence takes items");
    }
    return *_state;
}

namespace {
detail::SequenceDriver& DriverOf(detail::TweenState& state) {
    return static_cast<detail::SequenceDriver&>(*state.driver);
}

void TakeIntoSequence(detail::TweenState& item) {
    // Otherwise both the clock and the sequence would advance it.
    item.LeaveClock();
    if (item.loops < 0) {
        Log::Warning("an endless tween in a sequence plays once");
        item.loops = 1;
    }
}
}  // namespace

Tween& Tween::Insert(float at, Tween tween) {
    auto& sequence = SequenceState();
    if (!tween._state) {
        return *this;
    }
    TakeIntoSequence(*tween._state);
    auto& driver = DriverOf(sequence);
    driver.SetLastStart(at);
    // The item's length is read once, here, so set its delay and loops before inserting. Appending
    // 2 seconds, joining 3 and appending again puts the starts at 0, 0 and 3.
    driver.Add({at, tween._state, nullptr}, at + tween._state->TotalSeconds());
    sequence.duration = sequence.speedOrDuration = driver.Length();
    return *this;
}

Tween& Tween::Append(Tween tween) {
    return Insert(DriverOf(SequenceState()).Length(), std::move(tween));
}

Tween& Tween::Join(Tween tween) {
    return Insert(DriverOf(SequenceState()).LastStart(), std::move(tween));
}

Tween& Tween::AppendInterval(float seconds) {
    auto& sequence = SequenceState();
    auto& driver = DriverOf(sequence);
    const float start = driver.Length();
    // A Join after an interval starts together with it.
    driver.SetLastStart(start);
    driver.Add({start, nullptr, nullptr}, start + std::max(0.0f, seconds));
    sequence.duration = sequence.speedOrDuration = driver.Length();
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> call) {
    return InsertCallback(DriverOf(SequenceState()).Length(), std::move(call));
}

Tween& Tween::InsertCallback(float at, std::function<void()> call) {
    auto& sequence = SequenceState();
    auto& driver = DriverOf(sequence);
    // Leaves the last start alone, so a Join afterwards still lines up with the tween or interval
    // before the callback. A time past the end lengthens the sequence.
    driver.Add({at, nullptr, std::move(call)}, at);
    sequence.duration = sequence.speedOrDuration = driver.Length();
    return *this;
}

// --- Control ----------------------------------------------------------------------------------------------------

void Tween::Kill() {
    // A second Kill does nothing. The value stays where it is and onComplete is not called.
    if (_state && !_state->killed) {
        _state->killed = true;
        _state->driver->OnKill();
    }
}

void Tween::Complete() {
    if (_state) {
        _state->Finish(true);
    }
}

void Tween::Pause() {
    if (_state) {
        _state->paused = true;
    }
}

void Tween::Play() {
    if (_state) {
        _state->paused = false;
    }
}

void Tween::TogglePause() {
    if (_state) {
        _state->paused = !_state->paused;
    }
}

bool Tween::IsActive() const {
    return _state && _state->Active();
}
bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}
bool Tween::IsComplete() const {
    return _state && _state->complete;
}
float Tween::TotalSeconds() const {
    return _state ? _state->TotalSeconds() : 0.0f;
}
float Tween::Delay() const {
    return _state ? _state->delay : 0.0f;
}

void Tween::KillAll(const Owned& target, bool complete) {
    // Walks a list taken beforehand, so callbacks that start or end tweens don't disturb the loop.
    for (Tween& tween : AllOf(target)) {
        if (complete) {
            tween.Complete();
        } else {
            tween.Kill();
        }
    }
}

std::vector<Tween> Tween::AllOf(const Owned& target) {
    std::vector<Tween> found;
    TweenClock::ForEachState([&](const std::shared_ptr<detail::TweenState>& state) {
        if (state->target == &target && state->Active()) {
            found.push_back(Tween(state));
        }
    });
    return found;
}

}  // namespace vh
