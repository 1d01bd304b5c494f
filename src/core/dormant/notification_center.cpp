/*
 * Keeps callbacks in lists filed under an enumeration's name and a number, so equal numbers of
 * different enumerations stay apart. Adding hands out an id which, together with the same event
 * value, finds the entry again for removal; posting walks one list in the order of adding.
 */
#include "core/dormant/notification_center.h"

#include <algorithm>

#include "base/static_reset.h"

namespace vh {

namespace {
// Shared by all events and left alone by Reset, so an id from before a reset does not match a
// callback added after it. The first id is 1.
int nextId = 0;
}  // namespace

std::map<NotificationCenter::Key, std::vector<std::pair<NotificationCenter::CallbackId, NotificationCenter::Callback>>>&
NotificationCenter::Callbacks() {
    // Built on first use, so it is ready even for a call during static initialisation.
    static std::map<Key, std::vector<std::pair<CallbackId, Callback>>> callbacks;
    return callbacks;
}

NotificationCenter::CallbackId NotificationCenter::AddCallback(const EventValue& name, Callback callback) {
    const CallbackId id = ++nextId;
    Callbacks()[Key{name.EnumerationName(), name.Number()}].emplace_back(id, std::move(callback));
    return id;
}

void NotificationCenter::RemoveCallback(const EventValue& name, CallbackId id) {
    const auto found = Callbacks().find(Key{name.EnumerationName(), name.Number()});
    if (found == Callbacks().end()) {
        return;
    }
    auto& list = found->second;
    const auto callback = std::ranges::find_if(list, [id](const auto& entry) { return entry.first == id; });
    if (callback != list.end()) {
        list.erase(callback);
    }
}

void NotificationCenter::PostNotification(const EventValue& name, const std::any& userData) {
    const auto found = Callbacks().find(Key{name.EnumerationName(), name.Number()});
    if (found == Callbacks().end()) {
        return;
    }
    for (const auto& [id, callback] : found->second) {
        callback(userData);
    }
}

void NotificationCenter::Reset() {
    Callbacks().clear();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { NotificationCenter::Reset(); });

}  // namespace

}  // namespace vh
