#pragma once

#include <algorithm>
#include <memory>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enums/room_enums.h"
#include "core/tools/collection_extensions.h"

namespace vh {

/// One named bool constant of a class, as the class lists it for GetBoolConstants.
struct BoolConstant {
    std::string_view name;
    bool value = false;
};

/// A rectangular table of rows and columns.
template <typename T>
struct Array2D {
    Array2D() = default;
    Array2D(std::size_t rows, std::size_t columns) : rows(rows), columns(columns), cells(rows * columns) {}
    T& At(std::size_t row, std::size_t column) { return cells[row * columns + column]; }
    const T& At(std::size_t row, std::size_t column) const { return cells[row * columns + column]; }

    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<T> cells;
};

/// Small helpers over texts, collections, numbers and directions, free of the engine. The collection helpers are
/// CollectionExtensions' own, reachable from here as well.
class UsefulExtensionMethods final : public CollectionExtensions {
public:
    UsefulExtensionMethods() = delete;

    using CollectionExtensions::IsNullOrEmpty;

    // Texts. Casing knows Cyrillic as well as Latin.
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string UppercaseFirstLetter(std::string_view text);
    static std::string LowercaseFirstLetter(std::string_view text);
    /// "FighterSkill" → "fighter_skill", "HP" → "h_p".
    static std::string ToUnderscoreCase(std::string_view text);

    // Null tests. A reference that can be missing is a pointer, a shared or weak pointer, or a handle.
    template <typename T>
    static bool IsNull(const T* object) {
        return object == nullptr;
    }
    template <typename T>
    static bool IsNull(const std::shared_ptr<T>& object) {
        return object == nullptr;
    }
    template <typename T>
    static bool IsNull(const std::weak_ptr<T>& object) {
        return object.expired();
    }
    /// Handles read as null once their object is gone.
    template <typename T>
    requires requires(const T& handle) { static_cast<bool>(handle); }
    static bool IsNull(const T& handle) {
        return !static_cast<bool>(handle);
    }

    // Random picks take the int draw in [min, max) that they are to use, so rules and effects keep apart streams.
    template <typename T, typename Draw>
    static const T& GetRandom(const std::vector<T>& list, Draw&& draw) {
        if (list.empty()) {
            throw std::invalid_argument("GetRandom of an empty list");
        }
        return list[static_cast<std::size_t>(draw(0, static_cast<int>(list.size())))];
    }
    template <typename T, typename Draw>
    static T RandomElement(const std::vector<T>& list, Draw&& draw) {
        return list.empty() ? T{} : list[static_cast<std::size_t>(draw(0, static_cast<int>(list.size())))];
    }
    /// count distinct elements in the order drawn; count equal to the size gives the list itself. A count above the
    /// size, or above the number of distinct elements, throws std::out_of_range rather than drawing for ever.
    template <typename T, typename Draw>
    static std::vector<T> GetRandom(const std::vector<T>& list, std::size_t count, Draw&& draw) {
        if (count == list.size()) {
            return list;
        }
        if (count > list.size()) {
            throw std::out_of_range("count must be <= list.count");
        }
        std::vector<T> distinct;
        for (const T& element : list) {
            if (std::ranges::find(distinct, element) == distinct.end()) {
                distinct.push_back(element);
            }
        }
        if (count > distinct.size()) {
            throw std::out_of_range("count must be <= list.count");
        }
        std::vector<T> picked;
        while (picked.size() < count) {
            const T& element = list[static_cast<std::size_t>(draw(0, static_cast<int>(list.size())))];
            if (std::ranges::find(picked, element) == picked.end()) {
                picked.push_back(element);
            }
        }
        return picked;
    }

    // Tables.
    template <typename T>
    static std::pair<std::size_t, std::size_t> GetLength(const Array2D<T>& array) {
        return {array.rows, array.columns};
    }
    template <typename T>
    static Array2D<T> ResetArray(const Array2D<T>& array) {
        return Array2D<T>(array.rows, array.columns);
    }
    template <typename T>
    static Array2D<T> ResizeArray(const Array2D<T>& array, std::size_t rows, std::size_t columns) {
        Array2D<T> resized(rows, columns);
        for (std::size_t r = 0; r < std::min(rows, array.rows); ++r) {
            for (std::size_t c = 0; c < std::min(columns, array.columns); ++c) {
                resized.At(r, c) = array.At(r, c);
            }
        }
        return resized;
    }

    // Numbers: the minimum is tested first, unlike MathExtensionMethods::Clamp.
    static uint8_t Clamp(uint8_t value, uint8_t min, uint8_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static float Absolute(float value) { return value < 0.0f ? -value : value; }
    static bool EqualsTo(float a, float b, float precision = 1e-5f) { return Absolute(a - b) < precision; }

    // Directions.
    static Direction Opposite(Direction direction);
    static bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

    // Layer masks.
    static bool HasLayer(int32_t mask, int32_t layer) {
        return (static_cast<uint32_t>(mask) >> static_cast<uint32_t>(((layer % 32) + 32) % 32) & 1u) != 0;
    }
    /// The layers 0 to 31 whose bits are set, ascending.
    static std::vector<int32_t> HasLayers(int32_t mask) {
        std::vector<int32_t> layers;
        for (int32_t layer = 0; layer < 32; ++layer) {
            if (HasLayer(mask, layer)) {
                layers.push_back(layer);
            }
        }
        return layers;
    }

    // Constants.
    /// The names, in declaration order, of a class's bool constants whose value equals `value`. The class lists its
    /// constants (those of its bases first) in a static BoolConstants(), since C++ cannot walk its static members.
    template <typename T>
    requires requires { T::BoolConstants(); }
    [[nodiscard]] static std::vector<std::string_view> GetBoolConstants(bool value = true) {
        std::vector<std::string_view> names;
        for (const BoolConstant& constant : T::BoolConstants()) {
            if (constant.value == value) {
                names.push_back(constant.name);
            }
        }
        return names;
    }

    // The helpers over the engine's types (vectors, rays, colours, scene objects, textures, the range draw) are in
    // EngineExtensionMethods, and those over the game's screens and catalogue (directions as vectors, UI rectangles,
    // room presets) in GameExtensions, both with the game library.
};

}  // namespace vh
