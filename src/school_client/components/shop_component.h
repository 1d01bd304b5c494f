#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;

/// The shop's side of the school: boxes, currency packs and their purchase.
class ShopComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit ShopComponent(MetaModel& model) : ComponentBaseOf(model) {}
    // TODO(Shop): the behaviour plugs in here; until then the component holds its slot in the school's order.
};

}  // namespace vh
