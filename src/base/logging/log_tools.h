/*
 * Turns values of many types into readable text for log lines, choosing the form at compile time
 * from the value's type. ParseIfEnumerable is the general entry: text passes through, collections
 * go to ToCollectionString and the rest goes to ElementText. Those two call each other, so nested
 * collections, pairs and pointers unfold as deep as the type goes. LogTypeNameOf supplies the type
 * names and is also the last resort for a value with no text form.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/reflection.h"

namespace vh {

namespace detail {

template <typename T>
concept LogTextLike = std::is_convertible_v<const T&, std::string_view>;

// A std::string is also a range of characters, so text is excluded here; otherwise "ab" would be
// rendered as a collection of two elements.
template <typename T>
concept LogCollection = std::ranges::input_range<const T> && !LogTextLike<T>;

template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Types whose value can be missing. The match is exact, so callers strip const and references
// first; a handle not listed, such as Ref, counts as present.
template <typename T>
struct IsNullable : std::false_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::unique_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<T*> : std::true_type {};

/// The name a log line gives a type. Only log lines and developer texts show it.
template <typename T>
struct LogTypeNameOf {
    static std::string Get() {
        using U = std::remove_cvref_t<T>;
        // Exact types come before the is_arithmetic_v catch-all, so int32_t reads "int" while
        // int16_t falls through to "number".
        if constexpr (std::is_same_v<U, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<U, uint8_t>) {
            return "byte";
        } else if constexpr (std::is_same_v<U, int32_t>) {
            return "int";
        } else if constexpr (std::is_same_v<U, int64_t>) {
            return "long";
        } else if constexpr (std::is_same_v<U, float>) {
            return "float";
        } else if constexpr (std::is_same_v<U, double>) {
            return "double";
        } else if constexpr (LogTextLike<U>) {
            return "string";
        } else if constexpr (ReflectedEnum<U>) {
            return std::string(EnumTypeName<U>());
        } else if constexpr (Reflected<U>) {
            return std::string(TypeNameOf<U>());
        } else if constexpr (std::is_arithmetic_v<U>) {
            return "number";
        } else {
            return "object";
        }
    }
};
// Like the other container specialisations, this matches only the bare type. A range without one,
// such as std::array, takes the primary template and is called "object".
template <typename T, typename A>
struct LogTypeNameOf<std::vector<T, A>> {
    static std::string Get() { return "vector"; }
};
template <typename K, typename V, typename C, typename A>
struct LogTypeNameOf<std::map<K, V, C, A>> {
    static std::string Get() { return "map"; }
};
template <typename K, typename V, typename H, typename E, typename A>
struct LogTypeNameOf<std::unordered_map<K, V, H, E, A>> {
    static std::string Get() { return "map"; }
};
template <typename K, typename C, typename A>
struct LogTypeNameOf<std::set<K, C, A>> {
    static std::string Get() { return "set"; }
};
template <typename K, typename H, typename E, typename A>
struct LogTypeNameOf<std::unordered_set<K, H, E, A>> {
    static std::string Get() { return "set"; }
};
template <typename A, typename B>
struct LogTypeNameOf<std::pair<A, B>> {
    static std::string Get() { return "pair"; }
};

/// The name of a collection's first type argument: the key of a map, the element of a list.
template <typename C>
std::string FirstTypeArgumentName() {
    using Value = std::ranges::range_value_t<const C>;
    // The element type alone decides, so a vector of pairs also gives the type of the pair's first
    // member. A map's key is const inside its pair, hence the remove_cv_t.
    if constexpr (IsPair<std::remove_cv_t<Value>>::value) {
        return LogTypeNameOf<std::remove_cv_t<typename Value::first_type>>::Get();
    } else {
        return LogTypeNameOf<Value>::Get();
    }
}

// Null pointers and empty optionals are absent; empty text, zero and false are values and stay in
// the output.
template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (IsNullable<std::remove_cvref_t<T>>::value) {
        return !value;
    } else {
        return false;
    }
}

// Declared ahead because ToCollectionString uses it, while its definition needs LogTools for
// nested collections.
template <typename T>
std::string ElementText(const T& value);

}  // namespace detail

/// Renders messages, and collections inside them, as readable text for log lines.
class LogTools final {
public:
    LogTools() = delete;

    /// A collection as text: its type names when asked, then its present elements in braces; an empty one (or one of
    /// only absent elements) reads "Empty <collection> of <first type argument>".
    template <detail::LogCollection C>
    static std::string ToCollectionString(const C& collection, bool addCollectionName) {
        const std::string collectionName = detail::LogTypeNameOf<std::remove_cvref_t<C>>::Get();
        std::string text;
        if (addCollectionName) {
            text += collectionName;
        }
        bool found = false;
        for (const auto& element : collection) {
            if (detail::IsAbsent(element)) {
                continue;
            }
            if (!found) {
                found = true;
                if (addCollectionName) {
                    const std::string elementName =
                        detail::LogTypeNameOf<std::remove_cvref_t<decltype(element)>>::Get();
                    // A name already contained in the collection's own name is left out: a vector
                    // of vectors starts "vector: {", a vector of int32_t "vector of int: {".
                    if (collectionName.find(elementName) == std::string::npos) {
                        text += " of " + elementName;
                    }
                    text += ": ";
                }
                text += "{";
            }
            text += detail::ElementText(element);
            text += ", ";
        }
        if (found) {
            // Every element was followed by a comma and a space, so the last two characters go:
            // "{1, 2, " becomes "{1, 2" before the brace closes it.
            text.resize(text.size() - 2);
            text += "}";
            return text;
        }
        // The type names appear here even when addCollectionName is false, so an empty nested list
        // still reads "Empty vector of int".
        return "Empty " + collectionName + " of " + detail::FirstTypeArgumentName<C>();
    }

    /// The message as text: a collection is rendered, anything else is written as it is.
    template <typename T>
    static std::string ParseIfEnumerable(const T& message, bool addCollectionName) {
        if constexpr (detail::LogTextLike<T>) {
            return std::string(std::string_view(message));
        } else if constexpr (detail::LogCollection<T>) {
            return ToCollectionString(message, addCollectionName);
        } else {
            return detail::ElementText(message);
        }
    }
};

namespace detail {

template <typename T>
std::string ElementText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (LogTextLike<U>) {
        return std::string(std::string_view(value));
    } else if constexpr (IsNullable<U>::value) {
        // A null that gets this far, such as the second half of a pair, becomes empty text: key 1
        // with a null value gives "[1, ]".
        return value ? ElementText(*value) : std::string();
    } else if constexpr (IsPair<U>::value) {
        return "[" + ElementText(value.first) + ", " + ElementText(value.second) + "]";
    } else if constexpr (ReflectedEnum<U>) {
        const std::string_view name = EnumName(value);
        // With A = 1 and B = 2 as the named values, 2 gives "B" and an unnamed 3 gives "3".
        return name.empty() ? fmt::to_string(ToUnderlying(value)) : std::string(name);
    } else if constexpr (std::is_same_v<U, uint8_t>) {
        return fmt::to_string(static_cast<int>(value));
    } else if constexpr (LogCollection<U>) {
        return LogTools::ToCollectionString(value, false);
    } else if constexpr (fmt::is_formattable<U>::value) {
        return fmt::to_string(value);
    } else {
        return LogTypeNameOf<U>::Get();
    }
}

}  // namespace detail

}  // namespace vh
