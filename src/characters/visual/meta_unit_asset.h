#pragma once

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/figures/figure_outline.h"
#include "engine/scene/component.h"
#include "core/enums/unit_enums.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {
class Node;
}

namespace vh::characters {

/// The body of a school unit of one unit type: a template per type holds it with the figure, its animator and
/// its view. The school's unit view copies the template of its unit's type.
class MetaUnitAsset final : public ComponentOf<MetaUnitAsset, BaseBehaviour> {
public:
    MetaUnitAsset() = default;
    MetaUnitAsset(const MetaUnitAsset& other);

    [[nodiscard]] vh::UnitClass UnitClass() const { return _unitClass; }
    [[nodiscard]] vh::UnitType UnitType() const { return _unitType; }
    /// The object that holds the visible body, shown and hidden with the unit.
    [[nodiscard]] Node* BodyObj() const { return _bodyObj.Get(); }

    /// The figure's outline effect, found among the children (inactive ones too) on first use and kept; none when
    /// the body has none.
    [[nodiscard]] FigureOutline* Outline();

    /// Readies a fresh copy: the outline starts switched off (only the copy the player carries shows it).
    void Init();

private:
    vh::UnitClass _unitClass = vh::UnitClass::Kid;
    vh::UnitType _unitType = vh::UnitType::None;
    Ref<Node> _bodyObj;
    Ref<FigureOutline> _outline;
    VH_FIELDS(MetaUnitAsset, _unitClass, _unitType, _bodyObj, _outline);
};

}  // namespace vh::characters
