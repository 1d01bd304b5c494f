#pragma once

// Multicast events whose handlers have an owner.
//
// A handler lapses when its owner's life ends or when its Connection is disconnected. Raising an event walks a
// snapshot of the handlers in subscription order, so a handler may subscribe, unsubscribe or raise again (nesting):
// one added during a raise is first called by the next raise, one removed during a raise is not called after.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace vh {

/// Undoes one subscription. Copies share the subscription; it is not undone when they are dropped.
class Connection final {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> live) : _live(std::move(live)) {}

    void Disconnect() {
        if (auto live = _live.lock()) {
            *live = false;
        }
        _live.reset();
    }
    [[nodiscard]] bool Connected() const {
        auto live = _live.lock();
        return live && *live;
    }

private:
    std::weak_ptr<bool> _live;
};

/// A Connection that disconnects when it goes out of scope.
class ScopedConnection final {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::move(other._connection);
        }
        return *this;
    }
    ~ScopedConnection() { _connection.Disconnect(); }
    void Disconnect() { _connection.Disconnect(); }

private:
    Connection _connection;
};

template <typename... Args>
class Signal final {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;  // Handlers belong to one signal.
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *_alive = false; }

    /// Subscribes a handler that lives until disconnected or until the signal goes.
    Connection Connect(Handler handler) { return Add(std::move(handler), {}, false); }

    /// Subscribes a handler that lapses with its owner.
    Connection Connect(const Owned& owner, Handler handler) {
        return Add(std::move(handler), owner.GetLifetime().Watch(), true);
    }

    /// Raises the event over a snapshot of the current handlers.
    /// A handler may end the signal's holder (a button whose press closes and destroys its window): the raise goes
    /// on over its snapshot, and the gone signal's own list is not touched afterwards.
    void operator()(Args... args) const {
        const std::vector<std::shared_ptr<Slot>> snapshot = _slots;
        const std::shared_ptr<bool> alive = _alive;
        for (const auto& slot : snapshot) {
            if (slot->Callable()) {
                slot->handler(args...);
            }
        }
        if (*alive) {
            Prune();
        }
    }

    /// The number of handlers that would be called now.
    [[nodiscard]] std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& slot : _slots) {
            count += slot->Callable() ? 1 : 0;
        }
        return count;
    }

    void DisconnectAll() {
        for (auto& slot : _slots) {
            *slot->live = false;
        }
        _slots.clear();
    }

private:
    struct Slot {
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned = false;
        std::shared_ptr<bool> live = std::make_shared<bool>(true);

        [[nodiscard]] bool Callable() const { return *live && (!owned || !owner.expired()); }
    };

    Connection Add(Handler handler, std::weak_ptr<const void> owner, bool owned) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->owner = std::move(owner);
        slot->owned = owned;
        _slots.push_back(slot);
        return Connection(slot->live);
    }

    void Prune() const {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->Callable(); });
    }

    mutable std::vector<std::shared_ptr<Slot>> _slots;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vh
