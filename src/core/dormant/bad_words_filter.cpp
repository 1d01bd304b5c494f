/*
 * Censors a copy of the text, one listed word after another.
 */
#include "core/dormant/bad_words_filter.h"

namespace vh {

std::string BadWordsFilter::CheckBadWords(std::string_view input) {
    std::string text(input);
    for (const std::string_view word : _badWords) {
        // Searching resumes behind the inserted stars, so they aren't scanned again.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + CENSORED.size())) {
            text.replace(at, word.size(), CENSORED);
        }
    }
    return text;
}

}  // namespace vh
