#pragma once

#include "base/signal.h"

namespace vh {

/// A signal a control raises (clicked, value changed). A copy of the control starts with no handlers, since handlers
/// belong to whoever subscribed to the original.
template <typename... Args>
class UiEvent final {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    Connection Connect(typename Signal<Args...>::Handler handler) { return _signal.Connect(std::move(handler)); }
    Connection Connect(const Owned& owner, typename Signal<Args...>::Handler handler) {
        return _signal.Connect(owner, std::move(handler));
    }
    void operator()(Args... args) const { _signal(args...); }
    [[nodiscard]] std::size_t Count() const { return _signal.Count(); }
    void DisconnectAll() { _signal.DisconnectAll(); }

private:
    Signal<Args...> _signal;
};

}  // namespace vh
