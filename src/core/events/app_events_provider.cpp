/*
 * Keeps the signal and the last event in function-local statics, built on first use and shared by
 * all callers; a hook registered during static initialisation clears both.
 */
#include "core/events/app_events_provider.h"

#include "base/static_reset.h"

namespace vh {

namespace {

std::optional<std::pair<EventValue, EventArgs>>& Last() {
    static std::optional<std::pair<EventValue, EventArgs>> last;
    return last;
}

}  // namespace

AppEventsProvider::ActionSignal& AppEventsProvider::Action() {
    static ActionSignal action;
    return action;
}

void AppEventsProvider::TriggerEvent(const EventValue& action, const EventArgs& list) {
    // Stored before the broadcast, so a subscriber asking for LastEvent sees this event, unless
    // one raised in between has replaced it.
    Last().emplace(action, list);
    Action()(action, list);
}

const std::optional<std::pair<EventValue, EventArgs>>& AppEventsProvider::LastEvent() {
    return Last();
}

void AppEventsProvider::Reset() {
    Action().DisconnectAll();
    Last().reset();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { AppEventsProvider::Reset(); });

}  // namespace

}  // namespace vh
