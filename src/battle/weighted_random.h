#pragma once

#include <utility>
#include <vector>

#include "core/tools/random.h"

namespace vh::battle {

/// Picks one key of an ordered list of keys and weights with a chance proportional to its weight. The order is the
/// callers': the walk goes through the entries as they were inserted.
class WeightedRandom final {
public:
    WeightedRandom() = delete;

    /// One draw r in [0, sum]; the first entry after whose subtraction r is at most 0 wins. All weights 0 give the
    /// first key; nothing reached (only with negative weights) or no entries give the default key.
    template <typename T>
    static T GetElement(const std::vector<std::pair<T, float>>& valuePairs) {
        float sum = 0.0f;
        for (const auto& entry : valuePairs) {
            sum += entry.second;
        }
        float r = Random::Range(0.0f, sum);
        for (const auto& entry : valuePairs) {
            r -= entry.second;
            if (r <= 0.0f) {
                return entry.first;
            }
        }
        return T{};
    }
};

}  // namespace vh::battle
