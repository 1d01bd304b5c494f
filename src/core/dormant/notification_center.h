#pragma once

#include <any>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/events/event_value.h"

namespace vh {

/// A registry of callbacks by event value. Nothing in the game uses it; the bus took its place.
class NotificationCenter final {
public:
    NotificationCenter() = delete;

    using Callback = std::function<void(const std::any&)>;
    using CallbackId = int;

    /// Appends the callback (duplicates allowed); the id removes it again.
    static CallbackId AddCallback(const EventValue& name, Callback callback);
    static void RemoveCallback(const EventValue& name, CallbackId id);
    /// Calls the name's callbacks in order; the list must not change meanwhile.
    static void PostNotification(const EventValue& name, const std::any& userData);
    static void Reset();

private:
    struct Key {
        std::string_view enumeration;
        int64_t number;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    static std::map<Key, std::vector<std::pair<CallbackId, Callback>>>& Callbacks();
};

}  // namespace vh
