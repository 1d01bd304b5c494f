#include "characters/visual/meta_unit_asset.h"

#include "engine/scene/component_registry.h"

namespace vh::characters {

VH_REGISTER_COMPONENT(MetaUnitAsset);

MetaUnitAsset::MetaUnitAsset(const MetaUnitAsset& other)
    : ComponentOf<MetaUnitAsset>(other),
      _unitClass(other._unitClass),
      _unitType(other._unitType),
      _bodyObj(other._bodyObj) {}

}  // namespace vh::characters
