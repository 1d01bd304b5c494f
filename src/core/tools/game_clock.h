#pragma once

#include <functional>

#include "core/tools/date_time.h"

namespace vh {

/// The one local clock every date of the rules is read from: save dates, the new-day rule, the daily reward. The
/// game reads the device's local time; tests and the driver set a clock of their own.
class GameClock final {
public:
    GameClock() = delete;

    [[nodiscard]] static DateTime Now();
    /// Replaces the clock; an empty function puts the device's clock back.
    static void Set(std::function<DateTime()> clock);
    /// A clock that stands at one moment.
    static void SetFixed(DateTime moment) {
        Set([moment] { return moment; });
    }
    static void Reset() { Set({}); }

private:
    static std::function<DateTime()>& Clock();
};

}  // namespace vh
