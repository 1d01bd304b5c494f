/*
 * Turns durations and large counts into short texts with localized unit letters. All state is
 * static: SetTexts installs the callbacks, UpdateTokens caches the letters they give, and the
 * formatting methods append the cached copies. Duration texts and GetRoundedValueStrOld refresh
 * the cache first, while GetRoundedValueStr, GetRounded and GetSuffix use what was cached last.
 * Nothing here locks, so calls from several threads must not overlap.
 */
#include "balance/localization/time_and_values_drawer.h"

#include <cmath>

#include <fmt/format.h>

#include "base/static_reset.h"
#include "core/tools/vector_int.h"

namespace vh {

namespace {

std::string DefaultTwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

TimeInfo::TimeInfo(float seconds) {
    // Each part below is a total less what the larger units took: 93784 seconds give 1 day, 26 -
    // 24 = 2 hours, 1563 - 1560 = 3 minutes and 4 seconds.
    const int32_t s = detail::TruncateToInt(std::ceil(seconds));
    _days = s / 86'400;
    _hours = s / 3'600 - _days * 24;
    _minutes = s / 60 - (s / 3'600) * 60;
    _seconds = s - (s / 60) * 60;
}

void TimeAndValuesDrawer::SetTexts(DrawerTexts texts) {
    _texts = std::move(texts);
    // Forgetting the language makes the next UpdateTokens read the new callbacks even when the
    // language is the same.
    _lastLang = -1;
}

void TimeAndValuesDrawer::UpdateTokens() {
    if (!_texts.currentLanguage || !_texts.localized) {
        return;  // no texts installed (the localization installs them as it starts): the letters stay as they are
    }
    const auto language = static_cast<int32_t>(_texts.currentLanguage());
    if (language == _lastLang) {
        return;
    }
    _lastLang = language;
    _localizedDD = _texts.localized(Token::dd);
    _localizedHH = _texts.localized(Token::hh);
    _localizedMM = _texts.localized(Token::mm);
    _localizedSS = _texts.localized(Token::ss);
    _localizedK = _texts.localized(Token::suffix_k);
    _localizedM = _texts.localized(Token::suffix_m);
    _localizedB = _texts.localized(Token::suffix_b);
    // The array holds copies, so it must be rebuilt whenever the letters change, in the order of
    // _dividers.
    _suffixes = {_localizedB, _localizedM, _localizedK};
}

std::string TimeAndValuesDrawer::GetTimeStr(float timeInSeconds, bool printZeros) {
    return GetTimeStr(GetTimeInfo(timeInSeconds), printZeros);
}

std::string TimeAndValuesDrawer::GetTimeStr(const TimeInfo& time, bool printZeros) {
    UpdateTokens();
    std::string text;
    bool written = false;
    const auto write = [&](int32_t amount, const std::string& unit) {
        if (written) {
            text += ' ';
        }
        text += fmt::format("{}{}", amount, unit);
        written = true;
    };
    if (time.Days() != 0) {
        write(time.Days(), _localizedDD);
    }
    // Taken before the hours are written, so the return below fires only when they are the second
    // unit: 1 day, 2 hours and 3 minutes stop at "1d 2h". The minutes repeat the pattern.
    const bool hadUnit = written;
    if (time.Hours() != 0 || (printZeros && time.Days() > 0)) {
        write(time.Hours(), _localizedHH);
        if (hadUnit) {
            return text;
        }
    }
    const bool hadUnitBeforeMinutes = written;
    if (time.Minutes() != 0 || (printZeros && time.Days() + time.Hours() > 0)) {
        write(time.Minutes(), _localizedMM);
        if (hadUnitBeforeMinutes) {
            return text;
        }
    }
    // The empty check makes a zero duration read "0s". With printZeros, 120 seconds read "2m 0s"
    // instead of "2m".
    if (time.Seconds() != 0 || (printZeros && time.Days() + time.Hours() + time.Minutes() > 0) || text.empty()) {
        write(time.Seconds(), _localizedSS);
    }
    return text;
}

std::pair<float, std::string> TimeAndValuesDrawer::GetRounded(int32_t value) {
    // The largest divisor that fits wins: 2150000 skips the billion and gives 2.15 with the
    // million suffix. Values below 1000, negative ones included, fall through unchanged with no
    // suffix.
    for (std::size_t i = 0; i < _dividers.size(); ++i) {
        if (value / _dividers[i] >= 1) {
            return {static_cast<float>(value) / static_cast<float>(_dividers[i]), _suffixes[i]};
        }
    }
    return {static_cast<float>(value), ""};
}

std::string TimeAndValuesDrawer::GetRoundedValueStr(int32_t value) {
    if (value < 1000) {
        return fmt::to_string(value);
    }
    const auto [quotient, suffix] = GetRounded(value);
    // Values below 1000 have returned already, so this catches a localized suffix that is empty:
    // the number is then written in full.
    if (suffix.empty()) {
        return fmt::to_string(value);
    }
    const auto& format = _texts.formatTwoDecimals;
    std::string text = format ? format(quotient) : DefaultTwoDecimals(quotient);
    // "1.50" becomes "1.5", and "2.00" loses its zeros here and its mark below. The format
    // callback must write decimals, since a bare "10" would be cut to "1".
    while (!text.empty() && text.back() == ZERO) {
        text.pop_back();
    }
    if (!text.empty() && (text.back() == COMA || text.back() == DOT)) {
        text.pop_back();
    }
    return text + suffix;
}

std::string TimeAndValuesDrawer::GetRoundedValueStr(float value) {
    return GetRoundedValueStr(detail::TruncateToInt(value));
}

// Takes a count of digits, not a value: 4 to 6 mean thousands, 7 to 9 millions, more billions.
std::string TimeAndValuesDrawer::GetSuffix(int32_t length) {
    if (length < 4) {
        return "";
    }
    if (length <= 6) {
        return _localizedK;
    }
    if (length <= 9) {
        return _localizedM;
    }
    return _localizedB;
}

std::string TimeAndValuesDrawer::GetRoundedValueStrOld(int32_t value) {
    const std::string text = fmt::to_string(value);
    const auto n = static_cast<int32_t>(text.size());
    if (n < 4) {
        return text;
    }
    // The number of digits before the mark: 12345 has a lead of 2 and reads "12,3k", while 123456
    // has a lead of 0 and reads "123k".
    const int32_t lead = n % 3;
    std::string result = text.substr(0, lead == 0 ? 3 : static_cast<std::size_t>(lead));
    if (lead != 0) {
        result += COMA;
        result += text.substr(static_cast<std::size_t>(lead), static_cast<std::size_t>(3 - lead));
    }
    UpdateTokens();
    return result + GetSuffix(n);
}

void TimeAndValuesDrawer::Reset() {
    // With no language remembered, the next UpdateTokens replaces these letters if texts are still
    // installed.
    _lastLang = -1;
    _localizedDD = "d";
    _localizedHH = "h";
    _localizedMM = "m";
    _localizedSS = "s";
    _localizedK = "k";
    _localizedM = "m";
    _localizedB = "b";
    _suffixes = {"b", "m", "k"};
}

namespace {

// A new game installs its own texts: the ones a run installed go with the letters they gave.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    TimeAndValuesDrawer::SetTexts({});
    TimeAndValuesDrawer::Reset();
});

}  // namespace

}  // namespace vh
