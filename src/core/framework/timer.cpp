/*
 * Moves a timer through its delay, start, ticks and end. Time advances only while the timer plays
 * and is not paused, and Update raises the start before the first tick and the end after the last.
 */
#include "core/framework/timer.h"

namespace vh {

Timer::Timer(float duration, Type type, std::function<void()> onEnd) : _duration(duration), _type(type) {
    if (onEnd) {
        OnEnd.Connect(std::move(onEnd));
    }
}

void Timer::SetIsStarted(bool value) {
    _started = value;
    if (value) {
        OnStart();
    }
}

void Timer::SetIsPaused(bool value) {
    _paused = value;
    OnPause(value);
}

void Timer::Play(float duration) {
    _duration = duration;
    _play = true;
}

void Timer::Play(float duration, float startDelay) {
    _duration = duration;
    _startDelay = startDelay;
    _play = true;
}

void Timer::Replay() {
    _started = false;
    _elapsed = 0.0f;
    _play = true;
}

void Timer::Reset() {
    _started = false;
    _play = false;
    _elapsed = 0.0f;
}

void Timer::Stop() {
    Reset();
}

void Timer::End() {
    // A loop keeps _play set, so the next lap waits out the delay again and raises OnStart once
    // more.
    if (_type == Type::Loop) {
        _started = false;
        _elapsed = 0.0f;
        return;
    }
    // Resetting before OnEnd lets a handler play the timer again without that being undone.
    Reset();
    OnEnd();
}

void Timer::Update(float deltaTime) {
    if (!_play || _paused) {
        return;
    }
    _elapsed += deltaTime;
    if (!(_startDelay < _elapsed)) {
        return;
    }
    if (!_started) {
        _started = true;
        OnStart();  // A handler may change the elapsed time or the delay; they are read again below.
    }
    const float t = _elapsed - _startDelay;
    OnTick(t);
    // With delay 1 and duration 2, an elapsed time of 3 still ticks, and the first update beyond 3
    // ends.
    if (t > _duration) {
        End();
    }
}

}  // namespace vh
