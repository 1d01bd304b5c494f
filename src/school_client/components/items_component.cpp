#include "school_client/components/items_component.h"

#include "school_client/model/meta_model.h"

namespace vh {

ItemsComponent::ItemsComponent(MetaModel& model) : ItemsComponentBase(model) {}

}  // namespace vh
