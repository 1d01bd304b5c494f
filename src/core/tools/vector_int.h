#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace vh {

namespace detail {
// Integer maths of the vectors wraps in 32 bits, as saved hashes and cell sums expect; the sum is taken unsigned
// because signed overflow is undefined.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

/// Truncation toward zero that is defined for every input: a value outside the int range, or not a number, gives
/// the most negative int, as the processors the game shipped on do.
template <typename F>
constexpr int32_t TruncateToInt(F value) {
    if (!(value > static_cast<F>(-2147483649.0) && value < static_cast<F>(2147483648.0))) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}
}  // namespace detail

class Vector3Int;

/// A 2D integer vector: cells, grid positions and sizes. It has no arithmetic.
class Vector2Int final {
public:
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x, int32_t y) : _x(x), _y(y) {}
    /// Each component truncated toward zero.
    Vector2Int(float x, float y) : _x(detail::TruncateToInt(x)), _y(detail::TruncateToInt(y)) {}

    [[nodiscard]] constexpr int32_t x() const { return _x; }
    [[nodiscard]] constexpr int32_t y() const { return _y; }
    constexpr void set_x(int32_t value) { _x = value; }
    constexpr void set_y(int32_t value) { _y = value; }

    [[nodiscard]] constexpr Vector3Int ToVector3Int() const;

    /// (x × 397) XOR y, wrapping.
    [[nodiscard]] constexpr int32_t GetHashCode() const { return detail::WrapMul(_x, 397) ^ _y; }
    [[nodiscard]] std::string ToString() const { return fmt::format("[Vector2Int] x:{}, y:{}", _x, _y); }

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

private:
    int32_t _x = 0;
    int32_t _y = 0;
};

/// A 3D integer vector with wrapping component-wise arithmetic.
class Vector3Int final {
public:
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x, int32_t y, int32_t z) : _x(x), _y(y), _z(z) {}
    Vector3Int(float x, float y, float z)
        : _x(detail::TruncateToInt(x)), _y(detail::TruncateToInt(y)), _z(detail::TruncateToInt(z)) {}
    Vector3Int(double x, double y, double z)
        : _x(detail::TruncateToInt(x)), _y(detail::TruncateToInt(y)), _z(detail::TruncateToInt(z)) {}

    [[nodiscard]] constexpr int32_t X() const { return _x; }
    [[nodiscard]] constexpr int32_t Y() const { return _y; }
    [[nodiscard]] constexpr int32_t Z() const { return _z; }
    [[nodiscard]] constexpr Vector2Int ToVector2Int() const { return {_x, _y}; }

    /// Integer components are their own floor and ceiling.
    static constexpr Vector3Int FloorToInt(Vector3Int v) { return v; }
    static constexpr Vector3Int CeilToInt(Vector3Int v) { return v; }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {detail::WrapAdd(a._x, b._x), detail::WrapAdd(a._y, b._y), detail::WrapAdd(a._z, b._z)};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {detail::WrapSub(a._x, b._x), detail::WrapSub(a._y, b._y), detail::WrapSub(a._z, b._z)};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
        return {detail::WrapMul(a._x, b._x), detail::WrapMul(a._y, b._y), detail::WrapMul(a._z, b._z)};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t k) {
        return {detail::WrapMul(a._x, k), detail::WrapMul(a._y, k), detail::WrapMul(a._z, k)};
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;

    /// x XOR (y << 4) XOR (y >> 28) XOR (z >> 4) XOR (z << 28): shifts left drop high bits, shifts right keep
    /// the sign.
    [[nodiscard]] constexpr int32_t GetHashCode() const {
        const auto left = [](int32_t v, int n) { return static_cast<int32_t>(static_cast<uint32_t>(v) << n); };
        int32_t h = _x;
        h = h ^ left(_y, 4) ^ (_y >> 28);
        h = h ^ (_z >> 4) ^ left(_z, 28);
        return h;
    }
    [[nodiscard]] std::string ToString() const { return fmt::format("Vector3Int: ({},{},{})", _x, _y, _z); }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }

private:
    int32_t _x = 0;
    int32_t _y = 0;
    int32_t _z = 0;
};

constexpr Vector3Int Vector2Int::ToVector3Int() const {
    return {_x, _y, 0};
}

}  // namespace vh

template <>
struct std::hash<vh::Vector2Int> {
    std::size_t operator()(const vh::Vector2Int& v) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
template <>
struct std::hash<vh::Vector3Int> {
    std::size_t operator()(const vh::Vector3Int& v) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
