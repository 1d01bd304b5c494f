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

int32_t EffectRandom::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    // The distribution's own algorithm differs between standard libraries; the modulo of 64 random bits reads the
    // same everywhere and its bias is far below anything a picture shows.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t draw = (static_cast<uint64_t>(Stream()()) << 32) | Stream()();
    return static_cast<int32_t>(min + static_cast<int64_t>(draw % span));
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
