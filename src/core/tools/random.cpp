/*
 * Feeds the draws from one shared Mersenne Twister, which Seed restarts. Integer ranges and
 * value() go through UniformBelow, so a draw may consume more than one generator output. The float
 * Range scales value(), and GetRandomItemIndex turns such a float into an index through
 * WeightedIndex. Changing the number or order of draws changes every later result for the same
 * seed.
 */
#include "core/tools/random.h"

#include <fmt/format.h>

#include "base/static_reset.h"

namespace vh {

namespace {

// A uniform draw in [0, span) without the bias of a plain remainder; the standard distributions are not the same
// on every library, and the same seed must give the same game everywhere.
uint64_t UniformBelow(std::mt19937& generator, uint64_t span) {
    const uint64_t range = uint64_t{1} << 32;
    // The largest multiple of span within 2^32: for span 3 it is 4294967295, so the single draw
    // 4294967295 is rejected and each remainder is equally likely. A span of 0 would divide by
    // zero; callers exclude it.
    const uint64_t limit = range - range % span;
    while (true) {
        const uint64_t draw = generator();
        if (draw < limit) {
            return draw % span;
        }
    }
}

}  // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

float Random::value() {
    const auto n = static_cast<int32_t>(UniformBelow(Generator(), 2147483647u));
    return static_cast<float>(n) * 0x1p-31f;
}

float Random::Range(float min, float max) {
    return (max - min) * value() + min;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min > max) {
        throw std::invalid_argument(fmt::format("Random range minimum {} is above its maximum {}", min, max));
    }
    if (min == max) {
        return min;
    }
    // Widened before subtracting, because the full int range has a span of 4294967295, which
    // overflows 32 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(UniformBelow(Generator(), span)));
}

int Random::WeightedIndex(std::span<const float> weights, float r) {
    if (weights.empty()) {
        return -1;
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights {1, 3} and r = 2, index 0 fails (1 < 2), then index 1 passes (3 >= 2 - 1).
        if (weights[i] >= r - sum) {
            return static_cast<int>(i);
        }
        sum += weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

int Random::GetRandomItemIndex(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    float total = 0.0f;
    for (const float weight : weights) {
        total += weight;
    }
    // When all weights are zero, r is 0 and index 0 comes out, though the generator still
    // advances.
    return WeightedIndex(weights, Range(0.0f, total));
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Random::Seed(Random::kDefaultSeed); });

}  // namespace

}  // namespace vh
