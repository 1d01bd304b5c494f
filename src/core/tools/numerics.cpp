/*
 * Formats percentages, parses loosely written numbers and rounds floats to ints. Parsing works on
 * a cleaned copy: separators are normalised, the ends trimmed, the sign set aside and the
 * characters checked before the library conversion runs. The number is stored only after the whole
 * text has converted, so a failure leaves zero.
 */
#include "core/tools/numerics.h"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>
#include <tuple>

#include <fmt/format.h>

#include "core/tools/vector_int.h"

namespace vh {

std::string Percentage::ToString() const {
    return fmt::format("{}%", _value);
}

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool FloatParser::TryParse(std::string_view text, float& value) {
    value = 0.0f;
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            cleaned += '.';
        } else if (c == ' ') {
            continue;
        } else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;  // a no-break space
        } else {
            cleaned += c;
        }
    }
    std::string_view number = cleaned;
    while (!number.empty() && IsWhiteSpace(number.front())) {
        number.remove_prefix(1);
    }
    while (!number.empty() && IsWhiteSpace(number.back())) {
        number.remove_suffix(1);
    }
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off first; a second sign fails the
    // next test.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Only digits, one point and an exponent: the reader below would also take "inf", "nan" and hex.
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number.front())) || number.front() == '.')) {
        return false;
    }
    for (const char c : number) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-')) {
            return false;
        }
    }
    float parsed = 0.0f;
    const char* end = number.data() + number.size();
    std::from_chars_result result = std::from_chars(number.data(), end, parsed, std::chars_format::general);
    // An out-of-range result leaves parsed untouched, so the text is read again as a double: 1e39
    // fits there, while 1e400 does not and is refused.
    if (result.ec == std::errc::result_out_of_range) {
        double wide = 0.0;
        result = std::from_chars(number.data(), end, wide, std::chars_format::general);
        parsed = static_cast<float>(wide);  // too large reads as infinity, too small as zero
    }
    // Stopping short of the end is a failure: "1,234.5" became "1.234.5", and reading halts at the
    // second point.
    if (result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

// Rounding first matters below zero: -1.5 gives -2, where truncation alone gives -1.
int32_t MathExtensionMethods::FloorToInt(float f) {
    return detail::TruncateToInt(std::floor(f));
}
int32_t MathExtensionMethods::CeilToInt(float f) {
    return detail::TruncateToInt(std::ceil(f));
}

}  // namespace vh
