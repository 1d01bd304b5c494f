#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "balance/localization/token.h"

namespace vh {

/// A duration split into whole days, hours, minutes and seconds; a negative one gives zero or negative parts.
class TimeInfo final {
public:
    TimeInfo() = default;
    /// The seconds are rounded up first: 59.2 gives 60.
    explicit TimeInfo(float seconds);

    [[nodiscard]] int32_t Days() const { return _days; }
    [[nodiscard]] int32_t Hours() const { return _hours; }
    [[nodiscard]] int32_t Minutes() const { return _minutes; }
    [[nodiscard]] int32_t Seconds() const { return _seconds; }
    void SetMinutes(int32_t value) { _minutes = value; }
    /// Cleared by callers that show whole minutes only.
    void SetSeconds(int32_t value) { _seconds = value; }

private:
    int32_t _days = 0;
    int32_t _hours = 0;
    int32_t _minutes = 0;
    int32_t _seconds = 0;
};

/// What the drawer needs of the texts: the current language, a token's text and a number with two decimals in the
/// current locale. The localization installs it at start.
struct DrawerTexts {
    std::function<Language()> currentLanguage;
    std::function<std::string(Token)> localized;
    std::function<std::string(float)> formatTwoDecimals;
};

/// Short texts of durations and large counts: "1d 5h", "12m 30s", "1.5k", "2.15b", with localized unit letters.
class TimeAndValuesDrawer final {
public:
    TimeAndValuesDrawer() = delete;

    static constexpr char COMA = ',';
    static constexpr char DOT = '.';
    static constexpr char ZERO = '0';

    static void SetTexts(DrawerTexts texts);

    static TimeInfo GetTimeInfo(float timeInSeconds) { return TimeInfo(timeInSeconds); }
    /// At most two units, largest first; skipped units do not count, so 1 day and 5 seconds read "1d 5s".
    static std::string GetTimeStr(float timeInSeconds, bool printZeros = false);
    static std::string GetTimeStr(const TimeInfo& time, bool printZeros = false);

    /// 1500 → "1.5k", 999999 → "1,000k" (the rounding carries, the suffix stays). Uses the suffixes as last
    /// refreshed by a duration text.
    static std::string GetRoundedValueStr(int32_t value);
    /// The value truncated toward zero first.
    static std::string GetRoundedValueStr(float value);
    static std::pair<float, std::string> GetRounded(int32_t value);
    static std::string GetSuffix(int32_t length);
    /// Digits cut, not rounded, with "," as separator: 1234 → "1,23k".
    static std::string GetRoundedValueStrOld(int32_t value);

    /// Takes the unit letters and suffixes anew when the language changed since the last time.
    static void UpdateTokens();

    /// Back to the built-in letters and suffixes; the installed texts stay.
    static void Reset();

private:
    /// The divisors of the number suffixes, largest first.
    static constexpr std::array<int32_t, 3> _dividers{1'000'000'000, 1'000'000, 1'000};

    static inline DrawerTexts _texts;
    /// The language the letters below were last taken for; -1 matches none.
    static inline int32_t _lastLang = -1;
    static inline std::string _localizedDD = "d";
    static inline std::string _localizedHH = "h";
    static inline std::string _localizedMM = "m";
    static inline std::string _localizedSS = "s";
    static inline std::string _localizedK = "k";
    static inline std::string _localizedM = "m";
    static inline std::string _localizedB = "b";
    /// The suffix of each divisor, in the order of _dividers.
    static inline std::array<std::string, 3> _suffixes{"b", "m", "k"};
};

}  // namespace vh
