#pragma once

#include <cstdint>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/battle_view/hud/timer_counter_ui.h"

namespace vh::battle_view {

/// What the battle clock reads: the minutes and seconds the round has run, or the seconds left of it.
enum class TimerDisplay : int32_t { ForwardMinutes = 0, BackwardSeconds = 1 };
VH_ENUM(TimerDisplay, ForwardMinutes, BackwardSeconds);

/// The battle clock: two flip counters fed the round's elapsed time. It adds at most one second a tick, so a
/// jump of several seconds is caught up one second per tick.
class TimerUI final : public ComponentOf<TimerUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TimerUI";
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int SECONDS_ON_TABLE = 10;

    TimerUI() = default;
    TimerUI(const TimerUI& other)
        : ComponentOf<TimerUI, BaseGUIBehaviour>(other),
          _displayType(other._displayType),
          _minutesCounter(other._minutesCounter),
          _secondsCounter(other._secondsCounter) {}

    /// Follows the fight's start and end; only the first call attaches.
    void Init();
    /// The round's elapsed seconds.
    void UpdateTimer(float time);
    void Clear();
    /// A round starts: the clock shows its first reading without a flip.
    void OnBattleStart();

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] TimerDisplay DisplayType() const { return _displayType; }
    void SetDisplayType(TimerDisplay display) { _displayType = display; }
    [[nodiscard]] TimerCounterUI* MinutesCounter() const { return _minutesCounter.Get(); }
    [[nodiscard]] TimerCounterUI* SecondsCounter() const { return _secondsCounter.Get(); }
    [[nodiscard]] int ElapsedSeconds() const { return _elapsedSeconds; }

private:
    void UpdateBackwardTime();

    TimerDisplay _displayType = TimerDisplay::ForwardMinutes;
    Ref<TimerCounterUI> _minutesCounter;
    Ref<TimerCounterUI> _secondsCounter;
    VH_FIELDS(TimerUI, _displayType, _minutesCounter, _secondsCounter);

    int _elapsedSeconds = 0;
    int _elapsedMinutes = 0;
    bool _isInitialized = false;
    bool _shownOnce = false;
};

}  // namespace vh::battle_view
