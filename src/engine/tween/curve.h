#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// One key of a curve: a value at a time, with the slopes leaving it to the left and to the right.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A keyed curve, cubic Hermite between keys and flat outside them. Serves as an ease (time and value 0..1) and as a
/// plain value over time (a bounce, a projectile's height).
class Curve final {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    /// The ease-in-out curve: (0,0) to (1,1) with flat tangents.
    [[nodiscard]] static Curve EaseInOut();
    [[nodiscard]] static Curve Linear();

    /// Reads keys written as "time value [in out]" separated by ';', e.g. "0 0 0 0; 1 1 0 0". A named preset
    /// ("EaseInOut", "Linear") is accepted too. Empty, with the reason in error, when the text is not a curve.
    [[nodiscard]] static std::optional<Curve> Parse(std::string_view text, std::string* error = nullptr);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return _keys; }
    [[nodiscard]] bool Empty() const { return _keys.empty(); }
    /// The time of the last key, 0 when empty.
    [[nodiscard]] float Length() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<CurveKey> _keys;  // sorted by time
};

}  // namespace vh
