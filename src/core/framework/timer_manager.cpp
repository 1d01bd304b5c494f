/*
 * Keeps one shared list of timers and one of delayed actions, and advances both from Update. Timer
 * handlers may add or remove timers while the step runs, so the walk relies on a step number
 * stamped on each timer and on a flag raised by removals. Delayed actions are walked after the
 * timers, so one queued by a timer handler gets its first countdown in the same step.
 */
#include "core/framework/timer_manager.h"

#include <algorithm>
#include <cstdint>

#include "base/static_reset.h"

namespace vh {

namespace {

struct State {
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<TimerManager::DelayedAction> delayedActions;
    // Raised before each walk, so the first step is 1 and a fresh timer, stamped 0, does not pass
    // for already advanced.
    uint64_t step = 0;
    bool removedDuringStep = false;
};

State& Manager() {
    static State state;
    return state;
}

}  // namespace

// With SkipFrames 2 the first call leaves 1 and answers false, and the second reaches 0 and runs.
// Counts of 0 and 1 both run at the first call.
bool TimerManager::DelayedAction::Exec() {
    --SkipFrames;
    if (SkipFrames > 0) {
        return false;
    }
    // An empty weak pointer also reads as expired, so _owned tells an action without an owner from
    // one whose owner has ended.
    if (Action && (!_owned || !_owner.expired())) {
        Action();
    }
    return true;
}

std::shared_ptr<Timer> TimerManager::AddTimer() {
    auto timer = std::make_shared<Timer>();
    Manager().timers.push_back(timer);
    return timer;
}

std::shared_ptr<Timer> TimerManager::AddTimer(float duration) {
    auto timer = std::make_shared<Timer>(duration);
    Manager().timers.push_back(timer);
    return timer;
}

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
    Manager().timers.push_back(std::move(timer));
}

void TimerManager::Remove(const std::shared_ptr<Timer>& timer) {
    if (!timer) {
        return;
    }
    // Comes before the lookup, so a timer that is not in the list is stopped too.
    timer->Reset();
    auto& timers = Manager().timers;
    const auto found = std::ranges::find(timers, timer);
    if (found != timers.end()) {
        timers.erase(found);
        Manager().removedDuringStep = true;
    }
}

void TimerManager::StopAllTimers() {
    for (const auto& timer : Manager().timers) {
        timer->Reset();
    }
}

void TimerManager::RemoveAllTimers() {
    StopAllTimers();
    Manager().timers.clear();
    Manager().removedDuringStep = true;
}

void TimerManager::PauseAllTimers() {
    // OnPause handlers run inside this loop and may add or remove timers, so it walks a copy.
    const auto timers = Manager().timers;
    for (const auto& timer : timers) {
        timer->SetIsPaused(true);
    }
}

std::shared_ptr<Timer> TimerManager::StartTimer(float time, std::function<void()> action) {
    auto timer = AddTimer(time);
    timer->OnEnd.Connect([action = std::move(action)] {
        if (action) {
            action();
        }
    });
    timer->SetIsPlay(true);
    return timer;
}

std::shared_ptr<Timer> TimerManager::StartTimer(float time, const Owned& owner, std::function<void()> action) {
    auto timer = AddTimer(time);
    timer->OnEnd.Connect(owner, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
    timer->SetIsPlay(true);
    return timer;
}

void TimerManager::ExecDelayedAction(DelayedAction action) {
    Manager().delayedActions.push_back(std::move(action));
}

void TimerManager::Update(float deltaTime) {
    State& state = Manager();
    const uint64_t step = ++state.step;

    // Advance by index, so a timer added meanwhile is advanced in this step too. A removal shifts the list under
    // the walk, so after one the walk starts over, passing by the timers this step has already advanced.
    state.removedDuringStep = false;
    for (std::size_t i = 0; i < state.timers.size();) {
        // The copied pointer keeps the timer alive when its own handler removes it from the list.
        const std::shared_ptr<Timer> timer = state.timers[i++];
        if (timer->_advancedInStep == step) {
            continue;
        }
        timer->_advancedInStep = step;
        timer->Update(deltaTime);
        // Take A, B, C where B removes A: the index is already 2, but C has moved to 1. Starting
        // over passes B by its stamp and reaches C.
        if (state.removedDuringStep) {
            state.removedDuringStep = false;
            i = 0;
        }
    }

    // With a non-negative duration and delay, a timer that just ended is back at zero and stays
    // listed. This drops Once timers left past their duration, such as a paused one whose duration
    // was shortened.
    std::erase_if(state.timers, [](const std::shared_ptr<Timer>& timer) { return timer->IsDone(); });

    // Every action in the list at its turn counts down exactly once; one queued meanwhile joins this walk.
    for (std::size_t i = 0; i < state.delayedActions.size();) {
        // Works on a copy, because the action may queue another and so reallocate the list while
        // it runs; the lowered count is therefore written back by index.
        DelayedAction action = state.delayedActions[i];
        const bool ran = action.Exec();
        if (ran) {
            // The next action slides into this index, so i stays as it is.
            state.delayedActions.erase(state.delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            state.delayedActions[i].SkipFrames = action.SkipFrames;
            ++i;
        }
    }
}

const std::vector<std::shared_ptr<Timer>>& TimerManager::Timers() {
    return Manager().timers;
}

std::size_t TimerManager::DelayedActionCount() {
    return Manager().delayedActions.size();
}

void TimerManager::Reset() {
    // The step number runs on, so a timer that was kept elsewhere and is added again cannot match
    // a stamp from before the reset.
    Manager().timers.clear();
    Manager().delayedActions.clear();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { TimerManager::Reset(); });

}  // namespace

}  // namespace vh
