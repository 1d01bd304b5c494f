#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/reflection.h"

namespace vh {

/// ASCII letters lower-cased: tokens, keys and prototype names are ASCII by rule.
inline std::string AsciiLowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = detail::AsciiLower(c);
    }
    return out;
}

/// Reads a whole text as a decimal int: an optional sign and digits, nothing else.
inline std::optional<int> ParseDecimalInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

/// An enumeration value from its name in any letter case, or from a decimal number that its underlying type holds.
/// Data texts name values this way; a number need not name a declared value (a combined room width does not).
template <ReflectedEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
    if (auto named = EnumParse<E>(text, true)) {
        return named;
    }
    using U = std::underlying_type_t<E>;
    const auto number = ParseDecimalInt(text);
    if (!number || *number < std::numeric_limits<U>::min() || *number > std::numeric_limits<U>::max()) {
        return std::nullopt;
    }
    return static_cast<E>(*number);
}

/// The enumeration value's declared name, or its number when it has none.
template <ReflectedEnum E>
std::string EnumText(E value) {
    const auto name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(ToUnderlying(value))) : std::string(name);
}

}  // namespace vh
