#pragma once

#include <cstdint>
#include <functional>

#include "base/reflection.h"
#include "base/signal.h"

namespace vh {

/// Counts float seconds after an optional start delay and raises start, tick, end and pause events. A timer in the
/// TimerManager advances with the scaled frame time; any other timer advances only when its owner updates it.
class Timer final : public Owned {
public:
    enum class Type : int32_t { Once = 0, Loop = 1, OnceDontDestroy = 2 };
    VH_ENUM_MEMBER(Type, Once, Loop, OnceDontDestroy);

    Timer() = default;
    explicit Timer(float duration) : _duration(duration) {}
    Timer(float duration, Type type, std::function<void()> onEnd);

    /// Seconds past the delay.
    Signal<float> OnTick;
    Signal<> OnStart;
    Signal<> OnEnd;
    /// The new paused state; raised on every write of IsPaused, also when the state did not change.
    Signal<bool> OnPause;

    [[nodiscard]] bool IsStarted() const { return _started; }
    /// Raises OnStart when set to true.
    void SetIsStarted(bool value);
    [[nodiscard]] bool IsPaused() const { return _paused; }
    void SetIsPaused(bool value);
    [[nodiscard]] bool IsPlay() const { return _play; }
    void SetIsPlay(bool value) { _play = value; }

    /// Seconds since the delay ended; negative while it runs.
    [[nodiscard]] float Elapsed() const { return _elapsed - _startDelay; }
    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    [[nodiscard]] float Left() const { return _duration - Elapsed(); }
    [[nodiscard]] float StartDelay() const { return _startDelay; }
    void SetStartDelay(float startDelay) { _startDelay = startDelay; }
    [[nodiscard]] Type GetType() const { return _type; }

    /// Only a Once timer is ever done, and only while its elapsed time is past its duration.
    [[nodiscard]] bool IsDone() const { return _type == Type::Once && Elapsed() > _duration; }

    /// Runs on from where it is; nothing is reset.
    void Play() { _play = true; }
    void Play(float duration);
    void Play(float duration, float startDelay);
    /// Runs again from zero, delay included.
    void Replay();
    /// Back to idle at zero, silently.
    void Stop();
    void Pause(bool value) { SetIsPaused(value); }
    /// A Once timer stops and raises OnEnd (a handler may play it again); a Loop starts its next lap silently.
    void End();
    void ForceEnd() { End(); }

    /// Ends in the first update whose time past the delay strictly exceeds the duration; the overshoot is dropped.
    void Update(float deltaTime);

private:
    friend class TimerManager;
    void Reset();

    float _elapsed = 0.0f;
    float _duration = 0.0f;
    float _startDelay = 0.0f;
    Type _type = Type::Once;
    bool _started = false;
    bool _paused = false;
    bool _play = false;
    uint64_t _advancedInStep = 0;  // the manager's step in which it last advanced this timer
};

}  // namespace vh
