#pragma once

#include <string>
#include <string_view>

namespace vh {

/// Upper- and lower-casing of UTF-8 text that knows Latin, Latin-1 and Cyrillic letters; other characters are kept.
class TextCase final {
public:
    TextCase() = delete;

    static char32_t ToLower(char32_t c);
    static char32_t ToUpper(char32_t c);
    static bool IsUpper(char32_t c) { return ToLower(c) != c; }

    static std::string ToLower(std::string_view utf8);
    static std::string ToUpper(std::string_view utf8);
};

}  // namespace vh
