/*
 * Turns calendar text into a count of local seconds and back, with no time zone in the count.
 * Injected parses through DaysFromCivil and checks the result against Format, so the two
 * conversions must stay exact inverses. Now gives the same kind of count from either the system or
 * the frames.
 */
#include "engine/platform/wall_clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "engine/scene/frame_time.h"

namespace vh {
namespace {

/// Days from 1970-01-01 to a civil date, for any year (the proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years start in March here, so a leap day comes last and shifts no month after it.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too: -1 falls in era -1, where plain division would give 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Days before the month, counted from March: 0 for March, 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

WallClock WallClock::System() {
    return WallClock(false, 0);
}

std::optional<WallClock> WallClock::Injected(std::string_view localTime) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string text(localTime);
    // The seventh field must stay unread: a trailing "Z" would make the count 7.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) !=
            6 ||
        month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0) {
        return std::nullopt;
    }
    const int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // 2027-02-30 comes back as 2027-03-02 and so differs.
    if (Format(seconds) != text) {
        return std::nullopt;  // a day the month does not have
    }
    return WallClock(true, seconds);
}

int64_t WallClock::Now(const FrameTime& time) const {
    if (_injected) {
        // Fractions are added before rounding: 1.6 and 0.5 give 2, not 1.
        return _start + static_cast<int64_t>(std::floor(time.realTime + _skipped));
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(now) + local.tm_gmtoff + static_cast<int64_t>(std::floor(_skipped));
}

std::string WallClock::Format(int64_t localSeconds) {
    // Rounds down, so -1 is day -1 with 86399 seconds left: 1969-12-31T23:59:59.
    const int64_t days = localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400;
    const int64_t rest = localSeconds - days * 86400;
    // Civil date from days since 1970-01-01.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days first, so day 1460, a leap day, stays in year 3.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 are January and February, which belong to the next calendar year.
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, rest / 3600, rest / 60 % 60, rest % 60);
}

}  // namespace vh
