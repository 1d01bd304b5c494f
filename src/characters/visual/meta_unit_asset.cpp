/*
 * Copies a unit body's settings and references, and switches its outline off when Init is called
 * on the copy.
 */
#include "characters/visual/meta_unit_asset.h"

#include "engine/figures/figure_outline.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh::characters {

VH_REGISTER_COMPONENT(MetaUnitAsset);

MetaUnitAsset::MetaUnitAsset(const MetaUnitAsset& other)
    : ComponentOf<MetaUnitAsset, BaseBehaviour>(other),
      _unitClass(other._unitClass),
      _unitType(other._unitType),
      _bodyObj(other._bodyObj),
      _outline(other._outline) {}

FigureOutline* MetaUnitAsset::Outline() {
    // A failed search is not remembered, so a body with no outline is searched again on each call.
    if (!_outline) {
        _outline = GetNode().GetComponentInChildren<FigureOutline>(true);
    }
    return _outline.Get();
}

void MetaUnitAsset::Init() {
    if (FigureOutline* outline = Outline()) {
        outline->SetEnabled(false);
    }
}

}  // namespace vh::characters
