#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "core/framework/timer.h"

namespace vh {

/// Deferred and timed work: the timers advanced every frame with the scaled frame time, and the actions that wait a
/// number of manager steps. Ended timers stay in the list, stopped, to be played again; only Remove and
/// RemoveAllTimers take them out.
class TimerManager final {
public:
    TimerManager() = delete;

    /// A callback run after a number of manager steps. One with an owner lapses, unrun, when its owner ends.
    class DelayedAction final {
    public:
        DelayedAction() = default;
        DelayedAction(std::function<void()> action, int skipFrames)
            : Action(std::move(action)), SkipFrames(skipFrames) {}
        DelayedAction(const Owned& owner, std::function<void()> action, int skipFrames)
            : Action(std::move(action)), SkipFrames(skipFrames), _owner(owner.GetLifetime().Watch()), _owned(true) {}

        std::function<void()> Action;
        int SkipFrames = 0;

        /// Counts one step down; at zero or below runs the action (unless its owner is gone) and answers true.
        bool Exec();

    private:
        std::weak_ptr<const void> _owner;
        bool _owned = false;
    };

    static std::shared_ptr<Timer> AddTimer();
    static std::shared_ptr<Timer> AddTimer(float duration);
    static void AddTimer(std::shared_ptr<Timer> timer);
    /// Stops the timer and takes its first occurrence out of the list.
    static void Remove(const std::shared_ptr<Timer>& timer);
    /// Stops every timer silently; they stay in the list.
    static void StopAllTimers();
    static void RemoveAllTimers();
    /// Pauses every timer (each raises OnPause); there is no resume-all.
    static void PauseAllTimers();
    static void Pause(Timer& timer, bool pause) { timer.SetIsPaused(pause); }

    /// A playing Once timer of that many seconds whose end runs the action.
    static std::shared_ptr<Timer> StartTimer(float time, std::function<void()> action);
    static std::shared_ptr<Timer> StartTimer(float time, const Owned& owner, std::function<void()> action);

    /// Queues the action; it runs at a later walk of the delayed actions, never now.
    static void ExecDelayedAction(DelayedAction action);

    /// One manager step: advance every timer once, drop the done ones, then walk the delayed actions.
    static void Update(float deltaTime);

    [[nodiscard]] static const std::vector<std::shared_ptr<Timer>>& Timers();
    [[nodiscard]] static std::size_t DelayedActionCount();

    /// Empties both lists without raising anything.
    static void Reset();
};

}  // namespace vh
