#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The start-up loader's states, walked strictly in this order.
enum class LoaderState : int32_t {
    None = 0,
    Started = 1,
    InitializingComponents = 2,
    InitializingGameServices = 3,
    LoadingSave = 4,
    Calculating = 5,
    CreatingAvatars = 6,
    Finishing = 7,
    Finished = 8,
};
VH_ENUM(LoaderState, None, Started, InitializingComponents, InitializingGameServices, LoadingSave, Calculating,
        CreatingAvatars, Finishing, Finished);

}  // namespace vh
