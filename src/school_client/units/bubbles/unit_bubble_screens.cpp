#include "school_client/units/bubbles/unit_bubble_screens.h"

#include "base/static_reset.h"

namespace vh {

bool UnitBubbleScreens::CanShowFor(const MetaUnitModel& unit) const {
    if (!showEmotion) {
        return false;
    }
    return !unitView || unitView(unit) != nullptr;
}

UnitBubbleScreens& UnitBubbleScreens::Current() {
    static UnitBubbleScreens screens;
    return screens;
}

// Registered with the one static reset, so every shell and test starts without the last run's container.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { UnitBubbleScreens::Current() = {}; });

}  // namespace vh
