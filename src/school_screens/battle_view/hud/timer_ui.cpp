/*
 * Turns the round's running time into whole-second steps on two counters. UpdateTimer advances the
 * count and shows it as minutes and seconds, or as the tens and units of the seconds left.
 * OnBattleStart zeroes the count, while Clear resets only the counters.
 */
#include "school_screens/battle_view/hud/timer_ui.h"

#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "engine/scene/component_registry.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TimerUI);

void TimerUI::Init() {
    // A second connection would run the start and end handlers twice.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    battle::BattleModel::OnStart().Connect(*this, [this] { OnBattleStart(); });
    battle::BattleModel::OnEnd().Connect(*this, [this] { Clear(); });
}

void TimerUI::OnEnable() {
    if (!_shownOnce) {
        _shownOnce = true;
        Clear();  // every label reads 0 until a round starts
    }
}

void TimerUI::OnDisable() {
    Clear();
}

void TimerUI::OnBattleStart() {
    _elapsedSeconds = 0;
    _elapsedMinutes = 0;
    if (_displayType == TimerDisplay::BackwardSeconds) {
        UpdateBackwardTime();
        return;
    }
    for (TimerCounterUI* counter : {_minutesCounter.Get(), _secondsCounter.Get()}) {
        if (counter != nullptr) {
            counter->SetNumber(0);
        }
    }
}

void TimerUI::UpdateTimer(float time) {
    // With 4 seconds counted and a time of 7.2, this tick shows 5 and the next two show 6 and 7.
    const int next = _elapsedSeconds + 1;
    if (time < static_cast<float>(next)) {
        return;
    }
    _elapsedSeconds = next;
    if (_displayType == TimerDisplay::BackwardSeconds) {
        UpdateBackwardTime();
        return;
    }
    // At 60 elapsed seconds and 0 minutes this gives 60, so the minute goes up and the seconds
    // show 0; at 61 it is 61 - 60 = 1.
    const int seconds = _elapsedSeconds - SECONDS_IN_MINUTE * _elapsedMinutes;
    if (seconds >= SECONDS_IN_MINUTE) {
        ++_elapsedMinutes;
        if (TimerCounterUI* minutes = _minutesCounter.Get()) {
            minutes->ChangeTo(_elapsedMinutes);
        }
    }
    if (TimerCounterUI* counter = _secondsCounter.Get()) {
        counter->ChangeTo(seconds == SECONDS_IN_MINUTE ? 0 : seconds);
    }
}

void TimerUI::UpdateBackwardTime() {
    const float roundTime = battle::BattleData::Balance().RoundTime;
    const int remaining = static_cast<int>(roundTime - static_cast<float>(_elapsedSeconds));
    // The minutes counter holds the tens here: 78 seconds left read 7 and 8, and 125 read 12 and
    // 5.
    if (TimerCounterUI* tens = _minutesCounter.Get()) {
        tens->ChangeTo(remaining / SECONDS_ON_TABLE);
    }
    if (TimerCounterUI* units = _secondsCounter.Get()) {
        units->ChangeTo(remaining % SECONDS_ON_TABLE);
    }
}

void TimerUI::Clear() {
    if (TimerCounterUI* seconds = _secondsCounter.Get()) {
        seconds->Clear();
    }
    if (TimerCounterUI* minutes = _minutesCounter.Get()) {
        minutes->Clear();
    }
}

}  // namespace vh::battle_view
