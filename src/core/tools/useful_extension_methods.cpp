/*
 * Implements the casing helpers on top of TextCase, along with the direction reversal. The
 * first-letter methods split the text with SplitFirst, recase the leading character and append the
 * remaining bytes unchanged. ToUnderscoreCase instead decodes the whole text, so invalid UTF-8
 * anywhere in it is replaced.
 */
#include "core/tools/useful_extension_methods.h"

#include <iterator>

#include <utf8.h>

#include "core/tools/text_case.h"

namespace vh {

namespace {

// The first character's bytes and the rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    auto it = text.begin();
    try {
        utf8::next(it, text.end());
    } catch (const utf8::exception&) {
        // A malformed or truncated first character counts as one byte, so the split still moves
        // forward; TextCase then turns that byte into a replacement character.
        it = text.begin() + 1;
    }
    const auto length = static_cast<std::size_t>(it - text.begin());
    return {text.substr(0, length), text.substr(length)};
}

}  // namespace

bool UsefulExtensionMethods::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return TextCase::ToLower(a) == TextCase::ToLower(b);
}

std::string UsefulExtensionMethods::UppercaseFirstLetter(std::string_view text) {
    // Both parts are views into the caller's text; empty text gives two empty views and an empty
    // result.
    const auto [first, rest] = SplitFirst(text);
    return TextCase::ToUpper(first) + std::string(rest);
}

std::string UsefulExtensionMethods::LowercaseFirstLetter(std::string_view text) {
    const auto [first, rest] = SplitFirst(text);
    return TextCase::ToLower(first) + std::string(rest);
}

std::string UsefulExtensionMethods::ToUnderscoreCase(std::string_view text) {
    std::string marked;
    bool first = true;
    std::string valid;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text = valid;
    }
    for (auto it = text.begin(); it != text.end();) {
        const char32_t c = utf8::next(it, text.end());
        // Capitals are marked before lowering, while they can still be recognised. An underscore
        // already present is not taken into account: "A_B" becomes "a__b".
        if (!first && TextCase::IsUpper(c)) {
            marked += '_';
        }
        utf8::append(c, std::back_inserter(marked));
        first = false;
    }
    return TextCase::ToLower(marked);
}

Direction UsefulExtensionMethods::Opposite(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        // None, and any value outside the four directions, has no opposite and gives None.
        default:
            return Direction::None;
    }
}

}  // namespace vh
