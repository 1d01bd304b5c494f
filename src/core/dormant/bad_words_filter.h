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

private:
    // Two Russian stems, then one English word, all lower case.
    static constexpr std::array<std::string_view, 3> _badWords{"\xD1\x85\xD1\x83\xD0\xB9",
                                                               "\xD0\xB1\xD0\xBB\xD1\x8F\xD0\xB4", "fuck"};
};

}  // namespace vh
