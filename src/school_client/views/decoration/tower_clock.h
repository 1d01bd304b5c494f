#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "core/tools/date_time.h"
#include "engine/scene/node.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// The clock on the school's tower: its hands show the local time of the game's clock, so the school keeps the
/// player's hours.
class TowerClock final : public ComponentOf<TowerClock, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TowerClock";

    void Update(const FrameTime& time) override;
    /// Turns the hands to the moment: both point up at twelve and go round clockwise.
    void Show(DateTime moment);

    /// The hands' turn from twelve, clockwise, in degrees: the hour hand moves on with the minutes.
    [[nodiscard]] static float HourAngle(DateTime moment);
    [[nodiscard]] static float MinuteAngle(DateTime moment);

private:
    Ref<Node> _hourHand;
    Ref<Node> _minuteHand;
    VH_FIELDS(TowerClock, _hourHand, _minuteHand);

    int _shownMinute = -1;
};

}  // namespace vh
