/*
 * Changes letter case by fixed code point ranges, independent of the locale. The text overloads
 * share MapText, which replaces invalid UTF-8, then decodes, maps and re-encodes one code point at
 * a time.
 */
#include "core/tools/text_case.h"

#include <iterator>

#include <utf8.h>

namespace vh {

char32_t TextCase::ToLower(char32_t c) {
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals but has no lower
    // case; ToUpper skips the division sign 0xF7 likewise.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;  // Ѐ…Џ, Ё among them
    }
    return c;
}

char32_t TextCase::ToUpper(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

namespace {

template <typename Map>
std::string MapText(std::string_view utf8, Map map) {
    std::string out;
    out.reserve(utf8.size());
    // Declared outside the if because the view is redirected to this buffer and read by the loop
    // below.
    std::string valid;
    if (!utf8::is_valid(utf8.begin(), utf8.end())) {
        utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
        utf8 = valid;
    }
    for (auto it = utf8.begin(); it != utf8.end();) {
        utf8::append(map(utf8::next(it, utf8.end())), std::back_inserter(out));
    }
    return out;
}

}  // namespace

std::string TextCase::ToLower(std::string_view utf8) {
    return MapText(utf8, [](char32_t c) { return ToLower(c); });
}

std::string TextCase::ToUpper(std::string_view utf8) {
    return MapText(utf8, [](char32_t c) { return ToUpper(c); });
}

}  // namespace vh
