/*
 * Converts between calendar fields and one signed tick count, the only state a moment carries.
 * Building a moment turns the date into a day number, adds the time of day in seconds and scales
 * to ticks; reading it back splits the ticks into days and seconds and reverses the day
 * arithmetic. Both directions count years from 1 March, so a leap day ends its year and month
 * lengths follow one formula.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace vh {

/// A calendar moment of local time, counted in ticks of 100 ns since 0001-01-01 00:00:00. Saves store the count as
/// it is, so one saved value means one local moment on every device.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    /// The last tick of 9999-12-31.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    /// The moment of a civil date and time; the parts are not checked (see IsValidCivil).
    static constexpr DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        const int64_t days = DaysFromCivil(year, month, day);
        // The parts are simply added, so an excess carries over: hour 24 gives the next midnight,
        // and 30 February 2023 gives 2 March.
        const int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
        return DateTime{seconds * kTicksPerSecond};
    }

    static constexpr bool IsValidCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        // The month is tested before DaysInMonth runs, since that call indexes a twelve-entry
        // table with month - 1.
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
            return false;
        }
        return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    }

    static constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

    static constexpr int DaysInMonth(int year, int month) {
        constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
    }

    struct Civil {
        int year, month, day, hour, minute, second;
    };

    [[nodiscard]] constexpr Civil ToCivil() const {
        const int64_t days = ticks / kTicksPerDay;
        // Ticks below a whole second are dropped here, so a round trip through Civil keeps whole
        // seconds only.
        const int64_t secondOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;
        Civil civil = CivilFromDays(days);
        civil.hour = static_cast<int>(secondOfDay / 3'600);
        civil.minute = static_cast<int>(secondOfDay / 60 % 60);
        civil.second = static_cast<int>(secondOfDay % 60);
        return civil;
    }

    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    }
    [[nodiscard]] constexpr DateTime AddSeconds(double seconds) const {
        // Only the offset passes through floating point, so the starting count keeps its exact
        // ticks; 1.5 adds 15,000,000, and a part of a tick is cut off.
        return DateTime{ticks + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond))};
    }

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    // Days since 0001-01-01 of the proleptic Gregorian calendar.
    static constexpr int64_t DaysFromCivil(int year, int month, int day) {
        const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yearOfEra = y - era * 400;
        // Days before the month, with March as 0: April is 1, and (153 + 2) / 5 = 31.
        const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        constexpr int64_t kDaysFromYearZeroMarchToYearOne = 306;  // 0000-03-01 to 0001-01-01
        return era * 146'097 + dayOfEra - kDaysFromYearZeroMarchToYearOne;
    }

    static constexpr Civil CivilFromDays(int64_t days) {
        const int64_t z = days + 306;
        const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
        const int64_t dayOfEra = z - era * 146'097;
        // The corrections take out leap days before dividing by 365: day 1460 is the leap day
        // ending year 3, and (1460 - 1) / 365 gives 3 where 1460 / 365 would give 4.
        const int64_t yearOfEra = (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
        const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const int64_t mp = (5 * dayOfYear + 2) / 153;
        const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
        const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
        return Civil{year, month, day, 0, 0, 0};
    }
};

}  // namespace vh
