#pragma once

#include <memory>

#include "characters/visual/unit_visualization_component.h"

namespace vh {

class Figure;
class MetaUnitModel;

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
