#pragma once

#include <utility>

namespace vh::characters {

/// A key and its value, as the skin data stores its pairs.
template <typename TKey, typename TValue>
struct KVP {
    TKey Key;
    TValue Value;

    KVP(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

}  // namespace vh::characters
