#include "school_client/views/decoration/tower_clock.h"

#include "core/tools/game_clock.h"
#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(TowerClock);

float TowerClock::HourAngle(DateTime moment) {
    const DateTime::Civil civil = moment.ToCivil();
    return static_cast<float>(civil.hour % 12) * 30.0f + static_cast<float>(civil.minute) * 0.5f;
}

float TowerClock::MinuteAngle(DateTime moment) {
    return static_cast<float>(moment.ToCivil().minute) * 6.0f;
}

void TowerClock::Update(const FrameTime& /*time*/) {
    const DateTime now = GameClock::Now();
    const int minute = static_cast<int>(now.ticks / (DateTime::kTicksPerSecond * 60));
    if (minute != _shownMinute) {
        Show(now);
    }
}

void TowerClock::Show(DateTime moment) {
    _shownMinute = static_cast<int>(moment.ticks / (DateTime::kTicksPerSecond * 60));
    // The camera looks along +z, so a turn about z by a positive angle is clockwise on the screen.
    if (Node* hour = _hourHand.Get()) {
        hour->SetLocalEulerAngles({0.0f, 0.0f, HourAngle(moment)});
    }
    if (Node* minute = _minuteHand.Get()) {
        minute->SetLocalEulerAngles({0.0f, 0.0f, MinuteAngle(moment)});
    }
}

}  // namespace vh
