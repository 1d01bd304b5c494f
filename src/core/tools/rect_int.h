#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/tools/vector_int.h"

namespace vh {

/// An axis-aligned integer rectangle with a signed size: the normalised edges are always ordered, while the origin
/// and size read back as stored. Edge sums wrap in 32 bits.
class RectInt final {
public:
    constexpr RectInt() = default;
    constexpr RectInt(int32_t xMin, int32_t yMin, int32_t width, int32_t height)
        : _xMin(xMin), _yMin(yMin), _width(width), _height(height) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : _xMin(position.x()), _yMin(position.y()), _width(size.x()), _height(size.y()) {}

    [[nodiscard]] constexpr int32_t X() const { return _xMin; }
    [[nodiscard]] constexpr int32_t Y() const { return _yMin; }
    [[nodiscard]] constexpr int32_t Width() const { return _width; }
    [[nodiscard]] constexpr int32_t Height() const { return _height; }
    constexpr void SetX(int32_t value) { _xMin = value; }
    constexpr void SetY(int32_t value) { _yMin = value; }
    constexpr void SetWidth(int32_t value) { _width = value; }
    constexpr void SetHeight(int32_t value) { _height = value; }

    [[nodiscard]] constexpr Vector2Int Position() const { return {_xMin, _yMin}; }
    constexpr void SetPosition(Vector2Int value) {
        _xMin = value.x();
        _yMin = value.y();
    }
    [[nodiscard]] constexpr Vector2Int Size() const { return {_width, _height}; }
    constexpr void SetSize(Vector2Int value) {
        _width = value.x();
        _height = value.y();
    }

    [[nodiscard]] constexpr int32_t XMin() const { return std::min(_xMin, detail::WrapAdd(_xMin, _width)); }
    [[nodiscard]] constexpr int32_t XMax() const { return std::max(_xMin, detail::WrapAdd(_xMin, _width)); }
    [[nodiscard]] constexpr int32_t YMin() const { return std::min(_yMin, detail::WrapAdd(_yMin, _height)); }
    [[nodiscard]] constexpr int32_t YMax() const { return std::max(_yMin, detail::WrapAdd(_yMin, _height)); }

    /// Moves the minimum edge and keeps the maximum one.
    constexpr void SetXMin(int32_t value) {
        const int32_t oldMax = XMax();
        _xMin = value;
        _width = detail::WrapSub(oldMax, value);
    }
    constexpr void SetYMin(int32_t value) {
        const int32_t oldMax = YMax();
        _yMin = value;
        _height = detail::WrapSub(oldMax, value);
    }
    /// Moves the maximum edge; the origin stays.
    constexpr void SetXMax(int32_t value) { _width = detail::WrapSub(value, _xMin); }
    constexpr void SetYMax(int32_t value) { _height = detail::WrapSub(value, _yMin); }

    [[nodiscard]] constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
    constexpr void SetMin(Vector2Int value) {
        SetXMin(value.x());
        SetYMin(value.y());
    }
    [[nodiscard]] constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    constexpr void SetMax(Vector2Int value) {
        _width = detail::WrapSub(value.x(), _xMin);
        _height = detail::WrapSub(value.y(), _yMin);
    }
    constexpr void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) {
        _xMin = minPosition.x();
        _yMin = minPosition.y();
        _width = detail::WrapSub(maxPosition.x(), minPosition.x());
        _height = detail::WrapSub(maxPosition.y(), minPosition.y());
    }

    /// Pulls the stored origin inside the bounds, then cuts the size at the bounds' maximum edges; the size is never
    /// enlarged, and a negative one stays negative.
    constexpr void ClampToBounds(const RectInt& bounds) {
        _xMin = std::max(std::min(bounds.XMax(), _xMin), bounds.XMin());
        _yMin = std::max(std::min(bounds.YMax(), _yMin), bounds.YMin());
        _width = std::min(detail::WrapSub(bounds.XMax(), _xMin), _width);
        _height = std::min(detail::WrapSub(bounds.YMax(), _yMin), _height);
    }

    /// Minimum edges inclusive, maximum edges exclusive.
    [[nodiscard]] constexpr bool Contains(Vector2Int position) const {
        return position.x() >= XMin() && position.x() < XMax() && position.y() >= YMin() && position.y() < YMax();
    }

    /// Equal when all four stored fields are: a mirrored rectangle covering the same cells is another one.
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;

    [[nodiscard]] std::string ToString() const {
        return fmt::format("(x:{}, y:{}, width:{}, height:{})", _xMin, _yMin, _width, _height);
    }

private:
    int32_t _xMin = 0;
    int32_t _yMin = 0;
    int32_t _width = 0;
    int32_t _height = 0;
};

}  // namespace vh
