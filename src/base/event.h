#pragma once

#include "base/signal.h"

namespace vh {

namespace detail {
template <typename F>
struct SignalFor;
template <typename... Args>
struct SignalFor<void(Args...)> {
    using type = Signal<Args...>;
};
}  // namespace detail

/// The event of a named callback type: `using Changed = void(int id, bool on); Event<Changed> ChangedEvent;` gives
/// the handlers' shape a name of its own beside the event that raises it.
template <typename F>
using Event = typename detail::SignalFor<F>::type;

}  // namespace vh
