/*
 * Turns authored text into a Color, or into nothing when a part is malformed. FromText hands text
 * with a leading '#' to FromHex, which builds each channel from two digits through HexByte, and
 * reads other text as four decimal numbers.
 */
#include "engine/render/color.h"

#include <array>
#include <cstdlib>
#include <string>

namespace vh {
namespace {

std::optional<uint8_t> HexByte(std::string_view two) {
    uint8_t value = 0;
    for (char c : two) {
        // Makes room for the next digit: "8f" goes 0x08, 0x80, 0x8f.
        value = static_cast<uint8_t>(value << 4);
        if (c >= '0' && c <= '9') {
            value = static_cast<uint8_t>(value | (c - '0'));
        } else if (c >= 'a' && c <= 'f') {
            value = static_cast<uint8_t>(value | (c - 'a' + 10));
        } else if (c >= 'A' && c <= 'F') {
            value = static_cast<uint8_t>(value | (c - 'A' + 10));
        } else {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    auto r = HexByte(text.substr(0, 2));
    auto g = HexByte(text.substr(2, 2));
    auto b = HexByte(text.substr(4, 2));
    // Six digits mean an opaque colour: "#ff8000" gets alpha 255.
    auto a = text.size() == 8 ? HexByte(text.substr(6, 2)) : std::optional<uint8_t>(255);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return FromBytes(*r, *g, *b, *a);
}

std::optional<Color> Color::FromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '#') {
        return FromHex(text);
    }
    std::array<float, 4> channels{};
    std::size_t count = 0;
    // strtof needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    const char* cursor = copy.c_str();
    while (*cursor != '\0') {
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        // No progress means no number here; a fifth number is refused before it could be written
        // past the array.
        if (end == cursor || count == channels.size()) {
            return std::nullopt;
        }
        channels[count++] = value;
        cursor = end;
        while (*cursor == ' ' || *cursor == ',' || *cursor == '\t') {
            ++cursor;
        }
    }
    if (count != 4) {
        return std::nullopt;
    }
    // Channels keep their parsed values, so 2 stays 2 until ToByte clamps it.
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace vh
