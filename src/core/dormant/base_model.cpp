/*
 * Holds the slot table behind Models, created at first use, and registers its clearing with
 * StaticReset.
 */
#include "core/dormant/base_model.h"

#include "base/static_reset.h"

namespace vh::general_tools {

ModelSlots<BaseModel>& Models::Slots() {
    static ModelSlots<BaseModel> slots;
    return slots;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Models::Clear(); });

}  // namespace

}  // namespace vh::general_tools
