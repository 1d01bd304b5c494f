#pragma once

#include "core/framework/model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

class MetaModel;
class MetaUnitModel;

/// What the player does with one unit: star upgrades, new arrivals and experience gained.
/// TODO(UnitInteraction): upgrading stars, greeting a new unit and the level-up notices plug in here.
class UnitInteractionComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit UnitInteractionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    void UpgradeUnitStars(MetaUnitModel& unit) { (void)unit; }
    void OnUnitAddedToSchool(MetaUnitModel& unit) { (void)unit; }
    void OnUnitExpIncreased(MetaUnitModel& unit, const MetaUnitModelBase::ExpIncreaseResult& result) {
        (void)unit;
        (void)result;
    }
};

}  // namespace vh
