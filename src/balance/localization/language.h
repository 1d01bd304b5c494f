#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The languages; a language's value is the index of its text in a row.
enum class Language : int32_t {
    None = -1,
    Ru = 0,
    En = 1,
};
VH_ENUM(Language, None, Ru, En);

}  // namespace vh
