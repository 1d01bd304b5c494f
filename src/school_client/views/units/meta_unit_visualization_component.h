#pragma once

#include <memory>

#include "characters/visual/unit_visualization_component.h"
#include "presentation/avatars/avatars_container.h"

namespace vh {

class Figure;
class MetaUnitModel;
class UnitModel;

/// What the figure and the avatar of a unit are dressed from: its record's skin, type, class and gender.
[[nodiscard]] characters::VisualUnit VisualUnitOf(const MetaUnitModel& unit);
[[nodiscard]] presentation::AvatarUnit AvatarUnitOf(const UnitModel& unit);

/// Dresses a school unit's figure. A unit without a skin of its own keeps the one picked for it, so it looks the
/// same from then on and is saved with it.
class MetaUnitVisualizationComponent final : public characters::UnitVisualizationComponent {
public:
    MetaUnitVisualizationComponent(MetaUnitModel& unit, std::shared_ptr<const characters::AnimationInfoObject> info);

    /// Dresses the figure without mask and attachments.
    void Init(Figure& skeleton);

    MetaUnitModel& Model;
};

}  // namespace vh
