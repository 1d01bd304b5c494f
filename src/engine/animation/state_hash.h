#pragma once

#include <cstdint>
#include <string_view>

namespace vh {

/// The 32-bit hash by which animator states and parameters are named in code (FNV-1a over the name's bytes). A
/// state's hash is fixed by its name, so data and code agree without a table.
constexpr int32_t StateHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace vh
