#pragma once

// Authored values as text: the forms a template attribute may take, parsed strictly (a trailing stray character
// is an error, not ignored), so a typo in content is reported instead of loading as zero.

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/is_vector.h"
#include "base/reflection.h"

namespace vh {

/// One attribute of an XML element, with the line it was written on.
struct XmlAttribute {
    std::string_view name;
    std::string_view value;
    int line = 0;
};

[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
[[nodiscard]] std::optional<int64_t> ParseInteger(std::string_view text);
/// "true"/"false", also "1"/"0".
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA", channels 0 to 1; alpha 1 when left out.
[[nodiscard]] std::optional<glm::vec4> ParseColor(std::string_view text);
/// Numbers separated by commas and/or spaces: "1, 2", "1 2 3".
[[nodiscard]] std::vector<std::string_view> SplitNumbers(std::string_view text);
/// How the items of an authored list are separated.
enum class ListSeparator : uint8_t {
    Words,       ///< commas or spaces: "1, 2 3" (numbers, names)
    Commas,      ///< ';' when there is one, else ',': "Play, Stop" (texts)
    Semicolons,  ///< ';' only: "1,2; 3,4" (vectors, whose own numbers use commas)
};
[[nodiscard]] std::vector<std::string_view> SplitList(std::string_view text, ListSeparator separator);
[[nodiscard]] std::string_view TrimText(std::string_view text);

template <typename T>
struct IsGlmVector : std::false_type {};
template <glm::length_t N, typename T, glm::qualifier Q>
struct IsGlmVector<glm::vec<N, T, Q>> : std::true_type {};

/// A type that parses itself from text (a colour type, for example): `static std::optional<T> FromText(sv)`.
template <typename T>
concept TextParsable = requires(std::string_view text) {
    { T::FromText(text) } -> std::convertible_to<std::optional<T>>;
};

/// How a list of T separates its items.
template <typename T>
constexpr ListSeparator kListSeparator = std::is_arithmetic_v<T> || std::is_enum_v<T> ? ListSeparator::Words
                                         : IsGlmVector<T>::value                      ? ListSeparator::Semicolons
                                                                                      : ListSeparator::Commas;

/// A short description of the expected form, for error messages.
template <typename T>
std::string ExpectedForm() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (ReflectedEnum<T>) {
        std::string names;
        for (const auto& entry : EnumEntries<T>()) {
            names += names.empty() ? "" : ", ";
            names += entry.name;
        }
        return "one of " + names;
    } else if constexpr (IsGlmVector<T>::value) {
        return T::length() == 4 ? "4 numbers or a colour #RRGGBB[AA]" : std::to_string(T::length()) + " numbers";
    } else if constexpr (IsVector<T>::value) {
        return "a list of " + ExpectedForm<typename T::value_type>();
    } else {
        return "a valid value";
    }
}

/// Parses one authored value into `out`; false (and `out` untouched) when the text does not fit the type.
template <typename T>
bool ParseFieldValue(std::string_view text, T& out) {
    text = TrimText(text);
    if constexpr (std::is_same_v<T, bool>) {
        auto value = ParseBool(text);
        if (value) {
            out = *value;
        }
        return value.has_value();
    } else if constexpr (std::is_integral_v<T>) {
        auto value = ParseInteger(text);
        if (!value || *value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (*value > 0 && static_cast<uint64_t>(*value) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
            return false;
        }
        out = static_cast<T>(*value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto value = ParseNumber(text);
        if (value) {
            out = static_cast<T>(*value);
        }
        return value.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else if constexpr (ReflectedEnum<T>) {
        auto value = EnumParse<T>(text);
        if (value) {
            out = *value;
        }
        return value.has_value();
    } else if constexpr (TextParsable<T>) {
        std::optional<T> value = T::FromText(text);
        if (value) {
            out = *value;
        }
        return value.has_value();
    } else if constexpr (IsGlmVector<T>::value) {
        if constexpr (T::length() == 4) {
            if (!text.empty() && text.front() == '#') {
                auto colour = ParseColor(text);
                if (colour) {
                    out = T(*colour);
                }
                return colour.has_value();
            }
        }
        const auto parts = SplitNumbers(text);
        if (parts.size() != static_cast<std::size_t>(T::length())) {
            return false;
        }
        T value{};
        for (glm::length_t i = 0; i < T::length(); ++i) {
            if (!ParseFieldValue(parts[static_cast<std::size_t>(i)], value[i])) {
                return false;
            }
        }
        out = value;
        return true;
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        T values;
        for (std::string_view part : SplitList(text, kListSeparator<Item>)) {
            Item item{};
            if (!ParseFieldValue(part, item)) {
                return false;
            }
            values.push_back(std::move(item));
        }
        out = std::move(values);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be authored as text");
        return false;
    }
}

}  // namespace vh
