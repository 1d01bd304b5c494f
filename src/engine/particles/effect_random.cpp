#include "engine/particles/effect_random.h"

namespace vh {
namespace {
std::mt19937& Stream() {
    static std::mt19937 stream(1);
    return stream;
}
}  // namespace

void EffectRandom::Reseed(uint32_t seed) {
    Stream().seed(seed);
}

uint32_t EffectRandom::NextSeed() {
    return static_cast<uint32_t>(Stream()());
}

float EffectGenerator::Range(float low, float high) {
    if (high <= low) {
        return low;
    }
    // 24 random bits give every float step in [0, 1] the same chance, the same on every platform.
    const float unit = static_cast<float>(_engine() >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

}  // namespace vh
