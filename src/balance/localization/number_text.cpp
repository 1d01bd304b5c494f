/*
 * Writes numbers with fmt, then puts in the language's decimal mark and digit groups. Both Format
 * overloads and FormatFixed end in Localize, which does all the marking.
 */
#include "balance/localization/number_text.h"

#include <fmt/format.h>

namespace vh {

std::string NumberText::Format(float value, Language language) {
    return Localize(fmt::format("{}", value), language);
}

std::string NumberText::Format(double value, Language language) {
    return Localize(fmt::format("{}", value), language);
}

std::string NumberText::FormatFixed(float value, int decimals, Language language) {
    return Localize(fmt::format("{:.{}f}", value, decimals), language);
}

std::string NumberText::Localize(std::string plain, Language language) {
    const bool russian = language == Language::Ru;
    // A string rather than a char, because the no-break space takes two bytes in UTF-8.
    const std::string group = russian ? "\u00A0" : ",";
    const char point = russian ? ',' : '.';
    // Only plain decimal texts are grouped; "inf", "nan" and exponents stay as they are.
    if (plain.find_first_of("eEin") != std::string::npos) {
        return plain;
    }
    // The sign stays out of the digit count; otherwise "-123" would become "-,123".
    const std::size_t digitsStart = plain.starts_with('-') ? 1 : 0;
    const std::size_t pointAt = plain.find('.');
    const std::size_t intEnd = pointAt == std::string::npos ? plain.size() : pointAt;
    std::string out = plain.substr(0, digitsStart);
    const std::size_t digits = intEnd - digitsStart;
    for (std::size_t i = 0; i < digits; ++i) {
        // A separator goes in where the digits left are a multiple of three: 12345 has three left
        // at i = 2, giving "12,345".
        if (i > 0 && (digits - i) % 3 == 0) {
            out += group;
        }
        out.push_back(plain[digitsStart + i]);
    }
    if (pointAt != std::string::npos) {
        out.push_back(point);
        out += plain.substr(pointAt + 1);
    }
    return out;
}

}  // namespace vh
