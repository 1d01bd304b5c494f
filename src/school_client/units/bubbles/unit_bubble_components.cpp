/*
 * Attaches both bubble components to a unit, taking an existing BubbleComponent as the sign that
 * this was done, so a repeated call adds nothing.
 */
#include "school_client/units/bubbles/unit_bubble_components.h"

#include <memory>

#include "school_client/units/bubbles/bubble_component.h"
#include "school_client/units/bubbles/progress_bubble_component.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

void AddUnitBubbleComponents(MetaUnitModel& unit) {
    if (unit.HasAnyFlag(UnitFlag::IsAi) || unit.HasAnyFlag(UnitFlag::IsCopy) || unit.Get<BubbleComponent>()) {
        return;
    }
    unit.AddComponent(std::make_shared<ProgressBubbleComponent>(unit));
    unit.AddComponent(std::make_shared<BubbleComponent>(unit));
}

}  // namespace vh
