#pragma once

#include <optional>
#include <utility>

#include "base/signal.h"
#include "core/events/event_args.h"
#include "core/events/event_enums.h"
#include "core/events/event_value.h"

namespace vh {

/// The application's event bus: a raiser passes an event value with its arguments, and every subscriber gets both.
/// A broadcast walks a snapshot in subscription order, so a subscriber added meanwhile waits for the next one; an
/// event raised by a subscriber is delivered at once, before the outer broadcast goes on.
class AppEventsProvider final {
public:
    AppEventsProvider() = delete;

    using ActionSignal = Signal<const EventValue&, const EventArgs&>;

    /// Remembers the event as the last one, then hands it to every subscriber.
    static void TriggerEvent(const EventValue& action, const EventArgs& list = {});

    /// The bus's subscribers. Subscribe with an owner, so that the handler lapses with it.
    static ActionSignal& Action();

    /// The latest event raised; nothing in the game reads it, but it helps when tracing.
    [[nodiscard]] static const std::optional<std::pair<EventValue, EventArgs>>& LastEvent();

    /// A subscriber that does nothing.
    static void OnAction(const EventValue&, const EventArgs&) {}

    /// Drops every subscriber and the last event.
    static void Reset();
};

}  // namespace vh
