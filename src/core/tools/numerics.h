#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vh {

/// A float kept within 0..100; not-a-number passes through unclamped. Arithmetic has no percentage meaning: 50 × 50
/// is 2500, clamped to 100.
class Percentage final {
public:
    static constexpr float MIN_VALUE = 0.0f;
    static constexpr float MAX_VALUE = 100.0f;

    Percentage() = default;
    explicit Percentage(float value)
        : _value(value > MAX_VALUE ? MAX_VALUE : (value <= MIN_VALUE ? MIN_VALUE : value)) {}

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { _value = Clamped(value); }

    friend Percentage operator+(Percentage a, Percentage b) { return FromRaw(a._value + b._value); }
    friend Percentage operator-(Percentage a, Percentage b) { return FromRaw(a._value - b._value); }
    friend Percentage operator*(Percentage a, Percentage b) { return FromRaw(a._value * b._value); }
    friend Percentage operator/(Percentage a, Percentage b) { return FromRaw(a._value / b._value); }
    friend bool operator==(Percentage a, Percentage b) { return a._value == b._value; }

    /// Equality in which not-a-number equals itself.
    [[nodiscard]] bool Equals(Percentage other) const {
        return _value == other._value || (std::isnan(_value) && std::isnan(other._value));
    }

    /// TODO(Localization): the number follows the current locale once texts own the number format.
    [[nodiscard]] std::string ToString() const;

private:
    static float Clamped(float value) {
        return value > MAX_VALUE ? MAX_VALUE : (value < MIN_VALUE ? MIN_VALUE : value);
    }
    static Percentage FromRaw(float value) {
        Percentage p;
        p._value = Clamped(value);
        return p;
    }

    float _value = 0.0f;
};

class MathTools final {
public:
    static int32_t Min(int32_t valueA, int32_t valueB) { return valueB < valueA ? valueB : valueA; }
};

/// Parses numbers from data the same way on every device: "," reads as the decimal point, blanks and no-break
/// spaces are dropped as group separators, then the text is read as an invariant float.
class FloatParser final {
public:
    FloatParser() = delete;

    /// True when the text is a number; the number goes to value (0 when it is not).
    static bool TryParse(std::string_view text, float& value);
};

/// Float helpers with the game's tolerance.
class MathExtensionMethods final {
public:
    MathExtensionMethods() = delete;

    static constexpr float PRECISION = 1e-6f;

    /// |a − b| strictly below the precision.
    static bool EqualTo(float a, float b, float precision = PRECISION) { return std::fabs(a - b) < precision; }
    static float Abs(float a) { return a >= 0.0f ? a : -a; }
    /// The most negative int has no positive counterpart and comes back unchanged.
    static int32_t Abs(int32_t a) { return a < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(a)) : a; }
    /// The maximum is tested first.
    static float Clamp(float value, float min = 0.0f, float max = 1.0f) {
        return value > max ? max : (value < min ? min : value);
    }
    static float ClampRange(float value, float range = 1.0f) {
        return value > range ? range : (value < -range ? -range : value);
    }
    static float IncInRange(float value, float delta, float range = 1.0f) { return ClampRange(value + delta, range); }
    /// Zero counts as positive.
    static int Positiveness(float a) { return a < 0.0f ? -1 : 1; }
    static bool SamePositiveness(int32_t a, int32_t b) { return (a < 0) == (b < 0); }
    static bool SamePositiveness(float a, float b) { return (a < 0.0f && b < 0.0f) || (a >= 0.0f && b >= 0.0f); }
    static int32_t FloorToInt(float f);
    static int32_t CeilToInt(float f);
};

}  // namespace vh
