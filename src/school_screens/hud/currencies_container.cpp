/*
 * Registers the currency row's screen as a component; its behaviour is inline in the header.
 */
#include "school_screens/hud/currencies_container.h"

#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(CurrenciesContainer);

}  // namespace vh
