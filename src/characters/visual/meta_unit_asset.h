#pragma once

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"
#include "school_model/enums/unit_enums.h"

namespace vh {
class Node;
}

namespace vh::characters {

/// The body of a school unit of one unit type: a template per type holds it with the figure, its animator and
/// its view. The school's unit view copies the template of its unit's type.
class MetaUnitAsset final : public ComponentOf<MetaUnitAsset> {
public:
    MetaUnitAsset() = default;
    MetaUnitAsset(const MetaUnitAsset& other);

    [[nodiscard]] vh::UnitClass UnitClass() const { return _unitClass; }
    [[nodiscard]] vh::UnitType UnitType() const { return _unitType; }
    /// The object that holds the visible body, shown and hidden with the unit.
    [[nodiscard]] Node* BodyObj() const { return _bodyObj.Get(); }

    /// Readies a fresh copy: the outline starts switched off.
    // TODO(UnitOutline): the figure's outline effect, found among the children on first use and switched off here.
    void Init() {}

private:
    vh::UnitClass _unitClass = vh::UnitClass::Kid;
    vh::UnitType _unitType = vh::UnitType::None;
    Ref<Node> _bodyObj;
    VH_FIELDS(MetaUnitAsset, _unitClass, _unitType, _bodyObj);
};

}  // namespace vh::characters
