#pragma once

namespace vh {

class MetaUnitModel;

/// Gives a walking unit its progress and head bubble components, once; a visual-only unit (an AI fighter, a
/// carried copy) gets none.
void AddUnitBubbleComponents(MetaUnitModel& unit);

}  // namespace vh
