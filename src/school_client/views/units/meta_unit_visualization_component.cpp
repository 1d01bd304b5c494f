#include "school_client/views/units/meta_unit_visualization_component.h"

#include "school_client/units/meta_unit_model.h"

namespace vh {

characters::VisualUnit VisualUnitOf(const MetaUnitModel& unit) {
    return characters::VisualUnit{.SkinHash = unit.UnitSkinHash,
                                  .UnitType = unit.UnitType,
                                  .UnitClass = unit.UnitClass,
                                  .UnitGender = unit.UnitGender,
                                  .SpecialVisual = unit.SpecialVisual};
}

presentation::AvatarUnit AvatarUnitOf(const UnitModel& unit) {
    return presentation::AvatarUnit{.SkinHash = unit.UnitSkinHash, .Gender = unit.UnitGender, .Type = unit.UnitType};
}

MetaUnitVisualizationComponent::MetaUnitVisualizationComponent(
    MetaUnitModel& unit, std::shared_ptr<const characters::AnimationInfoObject> info)
    : UnitVisualizationComponent(unit, std::move(info)), Model(unit) {}

void MetaUnitVisualizationComponent::Init(Figure& skeleton) {
    UnitVisualizationComponent::Init(VisualUnitOf(Model), skeleton, false, false);
    if (Model.UnitSkinHash == characters::UnitSkin::NO_HASH && CurrentSkinHash != characters::UnitSkin::NO_HASH) {
        Model.SetSkinHash(CurrentSkinHash);
    }
}

}  // namespace vh
