#include "core/dormant/bad_words_filter.h"

namespace vh {

namespace {

// Two Russian stems, then one English word, all lower case.
constexpr std::array<std::string_view, 3> kBadWords{"\xD1\x85\xD1\x83\xD0\xB9", "\xD0\xB1\xD0\xBB\xD1\x8F\xD0\xB4",
                                                    "fuck"};

}  // namespace

std::string BadWordsFilter::CheckBadWords(std::string_view input) {
    std::string text(input);
    for (const std::string_view word : kBadWords) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + CENSORED.size())) {
            text.replace(at, word.size(), CENSORED);
        }
    }
    return text;
}

}  // namespace vh
