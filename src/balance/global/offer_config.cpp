/*
 * Turns the raw texts of an offer row into Reward objects and DateTime moments. OnParsed needs the
 * row's text fields filled first; it rebuilds Rewards and records in _datesValid whether both
 * dates read. StartDate and EndDate parse their text anew on each call, so they follow the text
 * fields and not a stored result.
 */
#include "balance/global/offer_config.h"

#include <algorithm>

#include "balance/data/enum_text.h"
#include "base/logging/debug.h"

namespace vh {

namespace {
// Signs and spaces are refused like letters, so the month of "2024-+1-05" fails although the text
// has the right length.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    const std::string_view part = text.substr(at, count);
    if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return ParseDecimalInt(part);
}
}  // namespace

std::optional<DateTime> OfferConfig::ParseDate(std::string_view text) {
    // YYYY-MM-DD, then optionally " HH:MM" and ":SS".
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) {
        return std::nullopt;
    }
    if (text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    std::optional<int> hour = 0;
    std::optional<int> minute = 0;
    std::optional<int> second = 0;
    if (text.size() >= 16) {
        if (text[10] != ' ' || text[13] != ':') {
            return std::nullopt;
        }
        hour = Digits(text, 11, 2);
        minute = Digits(text, 14, 2);
    }
    if (text.size() == 19) {
        if (text[16] != ':') {
            return std::nullopt;
        }
        second = Digits(text, 17, 2);
    }
    // The six optionals are tested first because the IsValidCivil call dereferences them.
    if (!year || !month || !day || !hour || !minute || !second ||
        !DateTime::IsValidCivil(*year, *month, *day, *hour, *minute, *second)) {
        return std::nullopt;
    }
    return DateTime::FromCivil(*year, *month, *day, *hour, *minute, *second);
}

// An empty text and an unreadable one both give the zero moment; HasStartDate and DatesAreValid
// tell them apart.
DateTime OfferConfig::StartDate() const {
    return HasStartDate() ? ParseDate(_startDate).value_or(DateTime{}) : DateTime{};
}

DateTime OfferConfig::EndDate() const {
    return HasEndDate() ? ParseDate(_endDate).value_or(DateTime{}) : DateTime{};
}

void OfferConfig::OnParsed() {
    std::erase_if(_rewardsRaw, [](const std::string& text) { return text.empty(); });
    // Cleared so that a second pass over the same row does not double the rewards.
    Rewards.clear();
    for (const std::string& text : _rewardsRaw) {
        Rewards.emplace_back(std::string_view(text));
    }
    _datesValid = true;
    for (const std::string* date : {&_startDate, &_endDate}) {
        if (!date->empty() && !ParseDate(*date)) {
            _datesValid = false;
            Debug::LogError("offer " + std::to_string(Id) + " has the date \"" + *date +
                            "\", which is not of the form YYYY-MM-DD[ HH:MM[:SS]]; it is never offered");
        }
    }
}

}  // namespace vh
