/*
 * Holds the one slot store behind the model registry and registers its clearing with StaticReset.
 */
#include "core/framework/models.h"

#include "base/static_reset.h"

namespace vh {

ModelSlots<ModelBase>& Models::Slots() {
    // Built on first use, whatever the order of static initialisation.
    static ModelSlots<ModelBase> slots;
    return slots;
}

std::vector<std::shared_ptr<ModelBase>> Models::All() {
    return Slots().All();
}

void Models::Clear() {
    Slots().Clear();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Models::Clear(); });

}  // namespace

}  // namespace vh
