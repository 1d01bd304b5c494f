#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "base/is_vector.h"
#include "base/reflection.h"
#include "core/tools/numerics.h"

namespace vh {

class DataTable;

/// Where a text came from: a sheet cell, or nowhere in particular (a constants value set by code).
struct CellPlace {
    const DataTable* table = nullptr;
    int line = 0;
    int column = 0;
};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

namespace detail {
/// One message for a text that does not convert: a warning naming the cell when it came from a sheet, an error
/// otherwise.
void ReportUnconverted(std::string_view text, std::string_view typeName, std::string_view defaultText,
                       const CellPlace& place);

template <typename T>
constexpr bool kTextConstructible =
    std::is_class_v<T>&& std::is_constructible_v<T, std::string_view> && !std::is_convertible_v<std::string_view, T>;
}  // namespace detail

/// Turns one sheet cell into a value of a field's type.
class EntityConverter final {
public:
    EntityConverter() = delete;

    /// The type's default: 0, false, the enumeration's value 0, or a default-constructed object.
    template <typename T>
    static T GetDefaultValue() {
        return T{};
    }

    template <typename T>
    static std::string TypeName() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "String";
        } else if constexpr (std::is_same_v<T, bool>) {
            return "Boolean";
        } else if constexpr (std::is_same_v<T, float>) {
            return "Single";
        } else if constexpr (std::is_same_v<T, double>) {
            return "Double";
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return "Byte";
        } else if constexpr (std::is_same_v<T, int8_t>) {
            return "SByte";
        } else if constexpr (std::is_integral_v<T>) {
            return "Int" + std::to_string(sizeof(T) * 8);
        } else if constexpr (ReflectedEnum<T>) {
            return std::string(EnumTypeName<T>());
        } else if constexpr (Reflected<T>) {
            return std::string(TypeNameOf<T>());
        } else if constexpr (IsVector<T>::value) {
            return "List<" + TypeName<typename IsVector<T>::Element>() + ">";
        } else {
            return "object";
        }
    }

    /// The value of a cell text. An empty text gives the enumeration's "none" member or the type's default; a text
    /// that does not convert gives the default with one message.
    template <typename T>
    static T Convert(std::string_view text, const CellPlace& place = {}) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (IsVector<T>::value) {
            return ConvertList<typename IsVector<T>::Element>(text, place);
        } else {
            if (text.empty()) {
                if constexpr (ReflectedEnum<T>) {
                    if (auto none = EnumParse<T>("none", true)) {
                        return *none;
                    }
                }
                return GetDefaultValue<T>();
            }
            if constexpr (detail::kTextConstructible<T>) {
                return T(text);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (detail::EqualsIgnoringAsciiCase(text, "true")) {
                    return true;
                }
                if (detail::EqualsIgnoringAsciiCase(text, "false")) {
                    return false;
                }
                return Fail<T>(text, place);
            } else if constexpr (ReflectedEnum<T>) {
                if (auto value = ParseEnumText<T>(text)) {
                    return *value;
                }
                return Fail<T>(text, place);
            } else if constexpr (std::is_arithmetic_v<T>) {
                float number = 0.0f;
                if (!FloatParser::TryParse(text, number)) {
                    return Fail<T>(text, place);
                }
                if constexpr (std::is_floating_point_v<T>) {
                    return static_cast<T>(number);
                } else {
                    // Numbers go through single precision, so ints are exact up to 2^24; halves go to even.
                    const float rounded = std::nearbyint(number);
                    if (!(rounded >= static_cast<float>(std::numeric_limits<T>::min()) &&
                          rounded <= static_cast<float>(std::numeric_limits<T>::max())) ||
                        (sizeof(T) >= 4 && rounded >= static_cast<float>(std::numeric_limits<T>::max()))) {
                        return Fail<T>(text, place);
                    }
                    return static_cast<T>(rounded);
                }
            } else {
                return Fail<T>(text, place);
            }
        }
    }

    /// A list written in one cell: split at every ";" and ",", each item losing one leading blank.
    template <typename E>
    static std::vector<E> ConvertList(std::string_view text, const CellPlace& place = {}) {
        std::vector<E> list;
        if (text.empty()) {
            return list;
        }
        std::size_t start = 0;
        while (true) {
            const auto cut = text.find_first_of(";,", start);
            std::string_view item = text.substr(start, cut == std::string_view::npos ? cut : cut - start);
            if (item.starts_with(' ')) {
                item.remove_prefix(1);
            }
            list.push_back(Convert<E>(item, place));
            if (cut == std::string_view::npos) {
                break;
            }
            start = cut + 1;
        }
        return list;
    }

    template <typename T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (ReflectedEnum<T>) {
            return EnumText(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else {
            return TypeName<T>();
        }
    }

private:
    template <typename T>
    static T Fail(std::string_view text, const CellPlace& place) {
        T value = GetDefaultValue<T>();
        detail::ReportUnconverted(text, TypeName<T>(), ValueText(value), place);
        return value;
    }
};

}  // namespace vh
