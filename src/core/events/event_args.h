#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/ref.h"
#include "core/events/event_value.h"

namespace vh {

/// One argument of an event, with its kind kept: a byte stays a byte, an int an int, an enumeration value keeps its
/// enumeration. Live objects (models, rooms, units, screens) travel as handles; plain records travel by value.
class EventArg final {
public:
    using Value =
        std::variant<std::monostate, bool, uint8_t, int32_t, float, std::string, EventValue, Ref<Owned>, std::any>;

    EventArg() = default;
    EventArg(bool value) : _value(value) {}
    EventArg(uint8_t value) : _value(value) {}
    EventArg(int32_t value) : _value(value) {}
    EventArg(float value) : _value(value) {}
    EventArg(std::string value) : _value(std::move(value)) {}
    EventArg(std::string_view value) : _value(std::string(value)) {}
    EventArg(const char* value) : _value(std::string(value)) {}
    template <ReflectedEnum E>
    EventArg(E value) : _value(EventValue(value)) {}
    /// A live object, held by a handle that reads as null once the object is gone.
    template <typename T>
    requires std::derived_from<T, Owned> EventArg(T& object) : _value(Ref<Owned>(static_cast<Owned&>(object))) {}
    template <typename T>
    requires std::derived_from<T, Owned> EventArg(const std::shared_ptr<T>& object)
        : _value(Ref<Owned>(static_cast<Owned*>(object.get()))) {}

    /// A plain record or any other value, by copy.
    template <typename T>
    static EventArg Record(T value) {
        EventArg arg;
        arg._value = std::any(std::move(value));
        return arg;
    }

    [[nodiscard]] const Value& Get() const { return _value; }
    [[nodiscard]] bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }

    /// The argument when it is of exactly that kind, else nothing.
    template <typename T>
    [[nodiscard]] const T* If() const {
        return std::get_if<T>(&_value);
    }

    /// The enumeration value when the argument is one of E.
    template <ReflectedEnum E>
    [[nodiscard]] std::optional<E> Enum() const {
        const auto* value = std::get_if<EventValue>(&_value);
        return value ? value->As<E>() : std::nullopt;
    }

    /// The live object as T, or null when it is not one or is gone.
    template <typename T>
    [[nodiscard]] T* Object() const {
        const auto* ref = std::get_if<Ref<Owned>>(&_value);
        return ref ? dynamic_cast<T*>(ref->Get()) : nullptr;
    }

    /// The record of type T, or null when the argument is something else.
    template <typename T>
    [[nodiscard]] const T* RecordAs() const {
        const auto* any = std::get_if<std::any>(&_value);
        return any ? std::any_cast<T>(any) : nullptr;
    }

private:
    Value _value;
};

/// An event's ordered arguments; empty when the event has none.
using EventArgs = std::vector<EventArg>;

}  // namespace vh
