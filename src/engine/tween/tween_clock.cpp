#include "engine/tween/tween_clock.h"

#include <algorithm>
#include <exception>

#include "base/static_reset.h"
#include "base/logging/log.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"

namespace vh {

TweenClock& TweenClock::Default() {
    static TweenClock clock;
    return clock;
}

TweenClock& TweenClock::Manual() {
    static TweenClock clock;
    return clock;
}

void TweenClock::Add(std::shared_ptr<detail::TweenState> state) {
    state->clock = this;
    _tweens.push_back(std::move(state));
}

void TweenClock::Remove(const detail::TweenState& state) {
    if (_advancing == 0) {
        std::erase_if(_tweens, [&](const auto& held) { return held.get() == &state; });
    }
    // While advancing, the clock pointer no longer matches and the next prune drops it.
}

void TweenClock::Prune() {
    std::erase_if(_tweens, [this](const auto& state) { return state->clock != this || !state->Active(); });
}

void TweenClock::Advance(float scaledSeconds, float unscaledSeconds) {
    ++_advancing;
    const auto snapshot = _tweens;  // tweens made or ended by a callback wait for the next step
    for (const auto& state : snapshot) {
        if (state->clock != this) {
            continue;
        }
        try {
            state->Advance(state->independent ? unscaledSeconds : scaledSeconds);
        } catch (const std::exception& error) {
            // A failing setter or completion costs this tween, not the others.
            Log::Error("a tween failed and was killed: {}", error.what());
            state->killed = true;
        }
    }
    --_advancing;
    if (_advancing == 0) {
        Prune();
    }
}

std::size_t TweenClock::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [this](const auto& state) { return state->clock == this && state->Active(); }));
}

std::optional<double> TweenClock::SecondsUntilDue() {
    std::optional<double> due;
    ForEachState([&due](const std::shared_ptr<detail::TweenState>& state) {
        if (!state->Active() || state->paused) {
            return;
        }
        double seconds = 0.0;  // one to begin (a speed-based tween knows its length only then) or of no length
        if (state->delayElapsed < state->delay) {
            seconds = state->delay - state->delayElapsed;
        } else if (state->begun && state->duration > 0.0f) {
            if (state->loops < 0) {
                return;  // an endless loop calls nothing back: all it does, it does every frame
            }
            // What may follow is its completion, after the loops still to run.
            const int loopsAfterThis = std::max(state->loops - state->loopsDone - 1, 0);
            seconds = static_cast<double>(state->duration) * (loopsAfterThis + 1) - state->elapsed;
        }
        due = due ? std::min(*due, seconds) : seconds;
    });
    return due;
}

void TweenClock::KillAll() {
    for (const auto& state : _tweens) {
        if (state->clock == this) {
            state->killed = true;
            state->driver->OnKill();
        }
    }
    if (_advancing == 0) {
        _tweens.clear();
    }
}

void TweenClock::ResetAll(uint32_t shakeSeed) {
    Default().KillAll();
    Manual().KillAll();
    detail::SeedShakeStream(shakeSeed);
}

void TweenClock::ForEachState(const std::function<void(const std::shared_ptr<detail::TweenState>&)>& fn) {
    for (TweenClock* clock : {&Default(), &Manual()}) {
        const auto snapshot = clock->_tweens;
        for (const auto& state : snapshot) {
            if (state->clock == clock) {
                fn(state);
            }
        }
    }
}

int TweenClock::Install(World& world) {
    // Before the step's other systems, so that timed destruction sees this frame's tweens already applied.
    return world.AddSystem(
        FrameStep::Tweens, [](const FrameTime& time) { Default().Advance(time.dt, time.unscaledDt); }, -100);
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { TweenClock::ResetAll(); });

}  // namespace

}  // namespace vh
