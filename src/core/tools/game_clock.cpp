/*
 * Answers with the replacement clock when one is set, else with the device's local time in whole
 * seconds.
 */
#include "core/tools/game_clock.h"

#include <ctime>

#include "base/static_reset.h"

namespace vh {

namespace {
DateTime DeviceLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}
}  // namespace

std::function<DateTime()>& GameClock::Clock() {
    // Built on first use, so code run during static initialisation can already reach it.
    static std::function<DateTime()> clock;
    return clock;
}

DateTime GameClock::Now() {
    return Clock() ? Clock()() : DeviceLocalNow();
}

void GameClock::Set(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameClock::Reset(); });

}  // namespace

}  // namespace vh
