#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace vh {

/// Something drawn by weight: its relative chance in a weighted draw.
class IRandomizedByWeight {
public:
    virtual ~IRandomizedByWeight() = default;
    [[nodiscard]] virtual float RandomWeight() const = 0;
};

/// A bare weight, for draws over plain numbers.
struct RandomizedByWeightWrapper final : IRandomizedByWeight {
    explicit RandomizedByWeightWrapper(float weight = 0.0f) : Weight(weight) {}
    [[nodiscard]] float RandomWeight() const override { return Weight; }
    float Weight;
};

/// The random source of every rule. Its seed comes from outside (the game's start, a test), never from the clock,
/// so the same seed gives the same draws. Visual effects use a source of their own.
class Random final {
public:
    Random() = delete;

    static constexpr uint32_t kDefaultSeed = 0;

    static void Seed(uint32_t seed);

    /// A float in [0, 1], 1 included: n × 2^-31 for an int n in [0, 2^31 − 1), and the largest n round up to 2^31.
    static float value();

    /// (max − min) × value + min in single precision: both ends can come out, and min > max is accepted.
    static float Range(float min, float max);

    /// An int in [min, max); min == max gives min; min > max throws std::invalid_argument.
    static int32_t Range(int32_t min, int32_t max);

    /// An element at a drawn index; the default value, without drawing, for an empty list.
    template <typename T>
    static T RandomValue(std::span<const T> list) {
        if (list.empty()) {
            return T{};
        }
        return list[static_cast<std::size_t>(Range(0, static_cast<int32_t>(list.size())))];
    }
    template <typename T>
    static T RandomValue(const std::vector<T>& list) {
        return RandomValue(std::span<const T>(list));
    }

    /// The weighted index for a draw r in [0, total]: the first i with weight[i] >= r − (sum of the weights before
    /// it); the last index when rounding lets r pass them all; -1 for no weights. Ties go to the earlier item, and
    /// r = 0 picks the first whatever its weight.
    static int WeightedIndex(std::span<const float> weights, float r);

    /// A weighted index over bare weights: probability weight / total.
    static int GetRandomItemIndex(std::span<const float> weights);

    /// A weighted index over items with a RandomWeight (by value or through a pointer).
    template <typename Items>
    requires(!std::is_convertible_v<const Items&, std::span<const float>>) static int GetRandomItemIndex(
        const Items& items) {
        std::vector<float> weights;
        for (const auto& item : items) {
            weights.push_back(WeightOf(item));
        }
        return GetRandomItemIndex(std::span<const float>(weights));
    }

    /// The item at a weighted index; the default value for no items.
    template <typename Items>
    static auto GetRandomItem(const Items& items) {
        using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
        const int index = GetRandomItemIndex(items);
        if (index < 0) {
            return Item{};
        }
        return Item(*std::next(std::begin(items), index));
    }

private:
    template <typename T>
    static float WeightOf(const T& item) {
        if constexpr (requires { item.RandomWeight(); }) {
            return item.RandomWeight();
        } else {
            return item->RandomWeight();
        }
    }

    static std::mt19937& Generator();
};

/// A settings value that draws a float between two bounds, both included.
class RangeFloat final {
public:
    RangeFloat(float min, float max) : _min(min), _max(max) {}
    [[nodiscard]] float Min() const { return _min; }
    [[nodiscard]] float Max() const { return _max; }
    [[nodiscard]] float GetRandom() const { return Random::Range(_min, _max); }

private:
    float _min;
    float _max;
};

}  // namespace vh
