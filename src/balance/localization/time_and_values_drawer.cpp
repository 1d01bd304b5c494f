#include "balance/localization/time_and_values_drawer.h"

#include <cmath>

#include <fmt/format.h>

#include "base/static_reset.h"
#include "core/tools/vector_int.h"

namespace vh {

namespace {

constexpr std::array<int32_t, 3> kDividers{1'000'000'000, 1'000'000, 1'000};

struct Texts {
    DrawerTexts source;
    int32_t lastLang = -1;
    std::string dd = "d", hh = "h", mm = "m", ss = "s";
    std::string k = "k", m = "m", b = "b";
    std::array<std::string, 4> suffixes{"b", "m", "k", ""};
};

Texts& State() {
    static Texts texts;
    return texts;
}

std::string DefaultTwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

TimeInfo::TimeInfo(float seconds) {
    const int32_t s = detail::TruncateToInt(std::ceil(seconds));
    _days = s / 86'400;
    _hours = s / 3'600 - _days * 24;
    _minutes = s / 60 - (s / 3'600) * 60;
    _seconds = s - (s / 60) * 60;
}

void TimeAndValuesDrawer::SetTexts(DrawerTexts texts) {
    State().source = std::move(texts);
    State().lastLang = -1;
}

void TimeAndValuesDrawer::UpdateTokens() {
    Texts& state = State();
    if (!state.source.currentLanguage || !state.source.localized) {
        return;  // no texts installed (the localization installs them as it starts): the letters stay as they are
    }
    const auto language = static_cast<int32_t>(state.source.currentLanguage());
    if (language == state.lastLang) {
        return;
    }
    state.lastLang = language;
    state.dd = state.source.localized(Token::dd);
    state.hh = state.source.localized(Token::hh);
    state.mm = state.source.localized(Token::mm);
    state.ss = state.source.localized(Token::ss);
    state.k = state.source.localized(Token::suffix_k);
    state.m = state.source.localized(Token::suffix_m);
    state.b = state.source.localized(Token::suffix_b);
    state.suffixes = {state.b, state.m, state.k, ""};
}

std::string TimeAndValuesDrawer::GetTimeStr(float timeInSeconds, bool printZeros) {
    return GetTimeStr(GetTimeInfo(timeInSeconds), printZeros);
}

std::string TimeAndValuesDrawer::GetTimeStr(const TimeInfo& time, bool printZeros) {
    UpdateTokens();
    const Texts& state = State();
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
        write(time.Days(), state.dd);
    }
    const bool hadUnit = written;
    if (time.Hours() != 0 || (printZeros && time.Days() > 0)) {
        write(time.Hours(), state.hh);
        if (hadUnit) {
            return text;
        }
    }
    const bool hadUnitBeforeMinutes = written;
    if (time.Minutes() != 0 || (printZeros && time.Days() + time.Hours() > 0)) {
        write(time.Minutes(), state.mm);
        if (hadUnitBeforeMinutes) {
            return text;
        }
    }
    if (time.Seconds() != 0 || (printZeros && time.Days() + time.Hours() + time.Minutes() > 0) || text.empty()) {
        write(time.Seconds(), state.ss);
    }
    return text;
}

std::pair<float, std::string> TimeAndValuesDrawer::GetRounded(int32_t value) {
    const Texts& state = State();
    for (std::size_t i = 0; i < kDividers.size(); ++i) {
        if (value / kDividers[i] >= 1) {
            return {static_cast<float>(value) / static_cast<float>(kDividers[i]), state.suffixes[i]};
        }
    }
    return {static_cast<float>(value), ""};
}

std::string TimeAndValuesDrawer::GetRoundedValueStr(int32_t value) {
    if (value < 1000) {
        return fmt::to_string(value);
    }
    const auto [quotient, suffix] = GetRounded(value);
    if (suffix.empty()) {
        return fmt::to_string(value);
    }
    const auto& format = State().source.formatTwoDecimals;
    std::string text = format ? format(quotient) : DefaultTwoDecimals(quotient);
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

std::string TimeAndValuesDrawer::GetSuffix(int32_t length) {
    const Texts& state = State();
    if (length < 4) {
        return "";
    }
    if (length <= 6) {
        return state.k;
    }
    if (length <= 9) {
        return state.m;
    }
    return state.b;
}

std::string TimeAndValuesDrawer::GetRoundedValueStrOld(int32_t value) {
    const std::string text = fmt::to_string(value);
    const auto n = static_cast<int32_t>(text.size());
    if (n < 4) {
        return text;
    }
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
    DrawerTexts source = std::move(State().source);
    State() = Texts{};
    State().source = std::move(source);
}

namespace {

// A new game installs its own texts: the ones a run installed go with the letters they gave.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    TimeAndValuesDrawer::SetTexts({});
    TimeAndValuesDrawer::Reset();
});

}  // namespace

}  // namespace vh
