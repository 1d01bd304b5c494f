#pragma once

// One small reflection mechanism for the whole game.
//
// Enumerations: declare the enumeration as usual, then give it its names once:
//
//     enum class RoomSize : uint8_t { Tiny = 1, Small = 2, Medium = 4 };
//     VH_ENUM(RoomSize, Tiny, Small, Medium);          // at namespace scope
//     VH_ENUM_MEMBER(Flag, A, B);                      // for an enumeration declared inside a class
//
// Classes: list the authored fields inside the class body. The list serves loaders, deep copy, JSON and logs:
//
//     class CountingLabel final : public Behaviour {
//         float _seconds = 1.0f;
//         VH_FIELDS(CountingLabel, _seconds);
//     };
//
// A derived class that adds fields names its base: VH_FIELDS_DERIVED(Derived, Base, _extra).
// Methods that data may call by name (animation events) are listed with VH_METHODS(Class, Method, ...): each takes
// no argument or one int.
//
// Fields may carry marks for one reader or another (a sheet importer, say). The marks are plain constexpr values of
// one type that the reader defines; VH_FIELD_MARKS(Class, mark, ...) lists them beside VH_FIELDS and
// FieldMarksOf<Class>() hands them back. The reflection itself gives them no meaning.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/preprocessor.h"

namespace vh {

// ---------------------------------------------------------------------------------------------------------------------
// Enumerations

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// True for enumerations given names with VH_ENUM or VH_ENUM_MEMBER.
template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires { vhEnumEntries(static_cast<E*>(nullptr)); };

/// Every named value of an enumeration, in declaration order.
template <ReflectedEnum E>
constexpr auto EnumEntries() {
    return vhEnumEntries(static_cast<E*>(nullptr));
}

/// The enumeration's own name, as declared.
template <ReflectedEnum E>
constexpr std::string_view EnumTypeName() {
    return vhEnumTypeName(static_cast<E*>(nullptr));
}

template <ReflectedEnum E>
constexpr std::size_t EnumCount() {
    return EnumEntries<E>().size();
}

/// The name of a value; empty when the value has none (a combination of flags, or a number out of range).
template <ReflectedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

/// Whether a value is one of the declared ones.
template <ReflectedEnum E>
constexpr bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

namespace detail {
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}
}  // namespace detail

/// The value of a name, matched exactly or, when asked, ignoring ASCII case.
template <ReflectedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : EnumEntries<E>()) {
        if (ignoreCase ? detail::EqualsIgnoringAsciiCase(entry.name, name) : entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

/// The declared values in declaration order.
template <ReflectedEnum E>
constexpr auto EnumValues() {
    constexpr auto entries = EnumEntries<E>();
    std::array<E, entries.size()> values{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        values[i] = entries[i].value;
    }
    return values;
}

template <ReflectedEnum E>
constexpr auto ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// ---------------------------------------------------------------------------------------------------------------------
// Classes

/// One authored field: its name as written in the class and a pointer to the member.
template <typename Class, typename T>
struct Field {
    using ClassType = Class;
    using ValueType = T;
    std::string_view name;
    T Class::*member;

    T& Of(Class& object) const { return object.*member; }
    const T& Of(const Class& object) const { return object.*member; }
};

template <typename Class, typename T>
constexpr Field<Class, T> MakeField(std::string_view name, T Class::*member) {
    return {name, member};
}

/// A method that data may call by name.
template <typename Class>
struct Method {
    std::string_view name;
    void (Class::*noArgument)() = nullptr;
    void (Class::*intArgument)(int) = nullptr;
};

template <typename Class>
constexpr Method<Class> MakeMethod(std::string_view name, void (Class::*method)()) {
    return {name, method, nullptr};
}
template <typename Class>
constexpr Method<Class> MakeMethod(std::string_view name, void (Class::*method)(int)) {
    return {name, nullptr, method};
}

/// Reaches the reflection tables of a class, which may be declared in its private part.
struct Access {
    template <typename T>
    static constexpr bool kReflected = requires { T::vhFields(); };
    template <typename T>
    static constexpr bool kHasMethods = requires { T::vhMethods(); };

    template <typename T>
    static constexpr auto Fields() {
        return T::vhFields();
    }
    template <typename T>
    static constexpr std::string_view TypeName() {
        return T::vhTypeName();
    }
    template <typename T>
    static constexpr auto Methods() {
        return T::vhMethods();
    }
    template <typename T>
    static constexpr bool kHasFieldMarks = requires { T::vhFieldMarks(); };
    template <typename T>
    static constexpr auto FieldMarks() {
        return T::vhFieldMarks();
    }
};

/// True for classes with VH_FIELDS.
template <typename T>
concept Reflected = Access::kReflected<T>;

template <typename T>
concept HasMethods = Access::kHasMethods<T>;

/// True for classes with VH_FIELD_MARKS.
template <typename T>
concept HasFieldMarks = Access::kHasFieldMarks<T>;

/// The marks listed with VH_FIELD_MARKS, as an array in the order written.
template <HasFieldMarks T>
constexpr auto FieldMarksOf() {
    return Access::FieldMarks<T>();
}

/// The class's fields as a tuple of Field, its bases' fields first.
template <Reflected T>
constexpr auto FieldsOf() {
    return Access::Fields<T>();
}

/// The class's own name as declared in VH_FIELDS.
template <Reflected T>
constexpr std::string_view TypeNameOf() {
    return Access::TypeName<T>();
}

/// Calls fn(field) for every field of T.
template <Reflected T, typename Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, FieldsOf<T>());
}

/// Calls fn(field, member) for every field of T in object.
template <Reflected T, typename Fn>
constexpr void ForEachMember(T& object, Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field, field.Of(object)), ...); }, FieldsOf<T>());
}

/// Looks up a method by name, empty when the class has none of that name.
template <HasMethods T>
std::optional<Method<T>> FindMethod(std::string_view name) {
    for (const auto& method : Access::Methods<T>()) {
        if (method.name == name) {
            return method;
        }
    }
    return std::nullopt;
}

}  // namespace vh

// ---------------------------------------------------------------------------------------------------------------------
// Macros

#define VH_DETAIL_ENUM_ENTRY(E, value) ::vh::EnumEntry<E>{E::value, #value},
#define VH_DETAIL_ENUM_TABLE(E, ...)                                                           \
    constexpr auto vhEnumEntries(E*) {                                                         \
        return std::array{VH_PP_FOR_EACH(VH_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)};               \
    }                                                                                          \
    constexpr std::string_view vhEnumTypeName(E*) { return #E; }

/// Names an enumeration declared at namespace scope; place it in the enumeration's namespace.
#define VH_ENUM(E, ...) VH_DETAIL_ENUM_TABLE(E, __VA_ARGS__) static_assert(true)

/// Names an enumeration declared inside a class; place it in the class body after the enumeration.
#define VH_ENUM_MEMBER(E, ...)                                                                        \
    friend constexpr auto vhEnumEntries(E*) {                                                         \
        return std::array{VH_PP_FOR_EACH(VH_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)};                      \
    }                                                                                                 \
    friend constexpr std::string_view vhEnumTypeName(E*) { return #E; }                              \
    static_assert(true)

#define VH_DETAIL_METHOD(C, name) ::vh::MakeMethod<C>(#name, &C::name),

/// Lists the authored fields of a class. Place it anywhere in the class body.
#define VH_FIELDS(C, ...)                                                                       \
    friend struct ::vh::Access;                                                                 \
    static constexpr std::string_view vhTypeName() { return #C; }                               \
    static constexpr auto vhFields() {                                                          \
        return std::tuple_cat(std::tuple<>{} VH_PP_FOR_EACH(VH_DETAIL_FIELD_TUPLE, C, __VA_ARGS__)); \
    }                                                                                           \
    static_assert(true)
#define VH_DETAIL_FIELD_TUPLE(C, name) , std::make_tuple(::vh::MakeField<C>(#name, &C::name))

/// Lists the fields a derived class adds to those of its reflected base.
#define VH_FIELDS_DERIVED(C, Base, ...)                                                         \
    friend struct ::vh::Access;                                                                 \
    static constexpr std::string_view vhTypeName() { return #C; }                               \
    static constexpr auto vhFields() {                                                          \
        return std::tuple_cat(::vh::Access::Fields<Base>() VH_PP_FOR_EACH(VH_DETAIL_FIELD_TUPLE, C, __VA_ARGS__)); \
    }                                                                                           \
    static_assert(true)

/// Lists marks on the fields of a class: constexpr values of one type, given meaning by the reader that asks.
#define VH_FIELD_MARKS(C, ...)                                                                  \
    static constexpr auto vhFieldMarks() { return std::array{__VA_ARGS__}; }                    \
    static_assert(true)

/// Lists the methods that data (animation events) may call by name.
#define VH_METHODS(C, ...)                                                                      \
    friend struct ::vh::Access;                                                                 \
    static auto vhMethods() { return std::array{VH_PP_FOR_EACH(VH_DETAIL_METHOD, C, __VA_ARGS__)}; } \
    static_assert(true)
