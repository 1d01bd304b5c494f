#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "base/reflection.h"

namespace vh {

/// One value of an event enumeration that keeps its enumeration: GlobalEvents::QuestCompleted and
/// MetaEvents::None share the number 0 but are different events. Its text form is the value's name.
class EventValue final {
public:
    template <ReflectedEnum E>
    EventValue(E value)  // NOLINT(google-explicit-constructor): events are raised as plain enumeration values
        : _type(typeid(E)),
          _enumName(EnumTypeName<E>()),
          _name(EnumName(value)),
          _value(static_cast<int64_t>(ToUnderlying(value))) {}

    /// Whether the value belongs to the enumeration E.
    template <ReflectedEnum E>
    [[nodiscard]] bool Is() const {
        return _type == std::type_index(typeid(E));
    }

    /// Whether this is exactly that value of that enumeration.
    template <ReflectedEnum E>
    [[nodiscard]] bool Is(E value) const {
        return Is<E>() && _value == static_cast<int64_t>(ToUnderlying(value));
    }

    /// The value as E, or nothing when it belongs to another enumeration.
    template <ReflectedEnum E>
    [[nodiscard]] std::optional<E> As() const {
        if (!Is<E>()) {
            return std::nullopt;
        }
        return static_cast<E>(_value);
    }

    /// The value's name, such as "RoomBuilt"; empty for a number the enumeration does not name.
    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] std::string_view EnumerationName() const { return _enumName; }
    [[nodiscard]] int64_t Number() const { return _value; }

    friend bool operator==(const EventValue& a, const EventValue& b) {
        return a._type == b._type && a._value == b._value;
    }

private:
    std::type_index _type;
    std::string_view _enumName;
    std::string_view _name;
    int64_t _value;
};

}  // namespace vh
