/*
 * Turns authored text into numbers, booleans, colours and list items. The parsers trim first and
 * give nullopt unless the whole text fits, which leaves the error report to the caller. The
 * splitters return views into the caller's text, so that text must outlive the parts. SplitList
 * passes word lists without a semicolon on to SplitNumbers.
 */
#include "engine/scene/field_text.h"

#include <charconv>
#include <cmath>

namespace vh {

std::string_view TrimText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = TrimText(text);
    // from_chars takes a leading minus but no plus, so a plus is removed here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", which isfinite refuses. The `ptr` test refuses a tail
    // such as the "px" of "12px".
    if (text.empty() || error != std::errc{} || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    text = TrimText(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // A number beyond int64_t sets `error`, so overflow is refused, not wrapped.
    if (text.empty() || error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimText(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<glm::vec4> ParseColor(std::string_view text) {
    text = TrimText(text);
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    glm::vec4 colour{1.0f};
    // Seven characters fill channels 0 to 2 and leave alpha at 1; nine fill alpha too. In
    // "#FF8000" channel 1 starts at index 3, reads "80" as 128 and becomes about 0.502.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + channel * 2;
        auto [ptr, error] = std::from_chars(begin, begin + 2, value, 16);
        if (error != std::errc{} || ptr != begin + 2) {
            return std::nullopt;
        }
        colour[static_cast<glm::length_t>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return colour;
}

std::vector<std::string_view> SplitNumbers(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < text.size()) {
        // Skips a whole run of separators, so "1,,2" gives two parts and no empty one.
        const auto start = text.find_first_not_of(", \t\r\n", at);
        if (start == std::string_view::npos) {
            break;
        }
        auto end = text.find_first_of(", \t\r\n", start);
        end = end == std::string_view::npos ? text.size() : end;
        parts.push_back(text.substr(start, end - start));
        at = end;
    }
    return parts;
}

std::vector<std::string_view> SplitList(std::string_view text, ListSeparator separator) {
    text = TrimText(text);
    if (text.empty()) {
        return {};
    }
    const bool hasSemicolon = text.find(';') != std::string_view::npos;
    if (separator == ListSeparator::Words && !hasSemicolon) {
        return SplitNumbers(text);
    }
    // One semicolon switches the whole list: "a, b; c" gives "a, b" and "c".
    const char mark = (hasSemicolon || separator == ListSeparator::Semicolons) ? ';' : ',';
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // `<=` allows a last pass after a closing mark: "a,b," leaves start at 4, the size, and adds
    // an empty third part.
    while (start <= text.size()) {
        auto end = text.find(mark, start);
        end = end == std::string_view::npos ? text.size() : end;
        parts.push_back(TrimText(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

}  // namespace vh
