#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vh {

/// Replaces the listed words with "***" wherever they occur, inside longer words too, matching case exactly.
class BadWordsFilter final {
public:
    BadWordsFilter() = delete;

    static constexpr std::string_view CENSORED = "***";
    static constexpr std::string_view PATTERN = "\\b({0})(s?)\\b";
    static constexpr int Options = 1;

    static std::string CheckBadWords(std::string_view input);
};

}  // namespace vh
