#pragma once

#include <utility>

namespace vh {

/// A keyed row of the catalogue's assets: a sprite by name, a sound clip by its kind, an effect by its skill.
template <typename TKey, typename TValue>
struct KeyValuePair {
    TKey Key{};
    TValue Value{};

    KeyValuePair() = default;
    KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

}  // namespace vh
