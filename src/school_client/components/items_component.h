#pragma once

#include "school_model/meta/items_component_base.h"

namespace vh {

class MetaModel;

/// The school's items: equipment, boxes and shards, on the rules' items component.
/// TODO(Items): the client's box opening and equipment notices plug in here.
class ItemsComponent final : public ItemsComponentBase {
public:
    explicit ItemsComponent(MetaModel& model);
};

}  // namespace vh
