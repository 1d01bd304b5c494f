#pragma once

#include <cstdint>
#include <random>

namespace vh {

/// The random stream of visual effects, apart from the game's own, so that a spark never changes a rule's roll.
/// Each emitter draws its own seed from it when it starts playing.
class EffectRandom final {
public:
    /// Restarts the stream; the same seed gives the same effects.
    static void Reseed(uint32_t seed);
    /// A seed for one emitter's own generator.
    [[nodiscard]] static uint32_t NextSeed();
    /// An int in [min, max) from the same stream; min itself when the range is empty.
    [[nodiscard]] static int32_t Range(int32_t min, int32_t max);
};

/// One emitter's generator: floats in [low, high], points in the unit disc.
class EffectGenerator final {
public:
    explicit EffectGenerator(uint32_t seed = 1) : _engine(seed) {}
    void Seed(uint32_t seed) { _engine.seed(seed); }
    float Range(float low, float high);
    float Unit() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 _engine;
};

}  // namespace vh
