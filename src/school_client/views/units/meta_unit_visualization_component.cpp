/*
 * Dresses a school unit's figure through the shared component, then stores the resulting skin hash
 * in the unit if it had none.
 */
#include "school_client/views/units/meta_unit_visualization_component.h"

#include "school_client/units/meta_unit_model.h"

namespace vh {

MetaUnitVisualizationComponent::MetaUnitVisualizationComponent(
    MetaUnitModel& unit, std::shared_ptr<const characters::AnimationInfoObject> info)
    : UnitVisualizationComponent(unit, std::move(info)), Model(unit) {}

void MetaUnitVisualizationComponent::Init(Figure& skeleton) {
    UnitVisualizationComponent::Init(Model.ToVisualUnit(), skeleton, false, false);
    // A hash the unit already has stays, and NO_HASH is not written.
    if (Model.UnitSkinHash == characters::UnitSkin::NO_HASH && CurrentSkinHash != characters::UnitSkin::NO_HASH) {
        Model.SetSkinHash(CurrentSkinHash);
    }
}

}  // namespace vh
