#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaUnitModel;

/// A component of a school unit that has a say in whether the unit's view may be made now.
class UnitComponentBase : public ComponentBaseOf<MetaUnitModel> {
public:
    explicit UnitComponentBase(MetaUnitModel& unit) : ComponentBaseOf(unit) {}

    [[nodiscard]] virtual bool ViewCanBeInitialized() const { return true; }
};

}  // namespace vh
