/*
 * Converts values to little-endian bytes and back. Numbers and dates share one pair of templates,
 * text is a byte count followed by UTF-16 units, and a map is a run of five-byte records. The
 * reading methods take an index that moves past what they consumed, so fields are read by
 * successive calls in the order they were written. Reads check the remaining length first, and one
 * that would run past the end throws and leaves the index where it was.
 */
#include "core/serialization/game_serializer.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <string>

#include <utf8.h>

namespace vh {

namespace {

constexpr uint64_t kDateKindMask = 0xC000'0000'0000'0000ULL;
constexpr char32_t kReplacement = 0xFFFD;

template <typename U>
void AppendLittleEndian(Bytes& out, U value) {
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // The cast keeps the low eight bits, so 0x01020304 goes out as 04 03 02 01.
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

template <typename U>
U ReadLittleEndian(ByteView bytes, int& index) {
    GameSerializer::Require(bytes, index, sizeof(U));
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // Each byte is widened to U before the shift; as a plain int, the upper bytes of a 64-bit
        // value would be shifted too far.
        value |= static_cast<U>(static_cast<U>(bytes[index + i]) << (8 * i));
    }
    index += static_cast<int>(sizeof(U));
    return value;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    if (utf8::is_valid(utf8.begin(), utf8.end())) {
        utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
        return units;
    }
    // The checked utf8to16 throws on malformed input, so broken sequences are replaced first and
    // the text is still written.
    std::string repaired;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(repaired));
    utf8::utf8to16(repaired.begin(), repaired.end(), std::back_inserter(units));
    return units;
}

}  // namespace

void GameSerializer::Require(ByteView bytes, int index, std::size_t count) {
    // Comparing what is left avoids an overflow in index plus count, and the earlier tests keep
    // the subtraction from wrapping. With 10 bytes and index 8, a count of 4 exceeds the 2 left
    // and throws; index 10 passes only for a count of 0.
    if (index < 0 || static_cast<std::size_t>(index) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(index) < count) {
        throw SerializationError(
            fmt::format("a read of {} bytes at {} runs past the end of {} bytes", count, index, bytes.size()));
    }
}

// Only position decides; item and count serve the message. A position equal to the size already
// fails, since a further item needs at least one byte.
void GameSerializer::RequireContainerItem(ByteView bytes, int position, int item, int count) {
    if (position < 0 || static_cast<std::size_t>(position) >= bytes.size()) {
        throw SerializationError(
            fmt::format("a container counts {} items but its data ends after {} of them", count, item));
    }
}

void GameSerializer::Append(Bytes& out, int32_t value) {
    AppendLittleEndian(out, static_cast<uint32_t>(value));
}
void GameSerializer::Append(Bytes& out, float value) {
    // Writes the exact bit pattern, so ToFloat restores the same value: 1.0f is 0x3F800000 and
    // goes out as 00 00 80 3F.
    AppendLittleEndian(out, std::bit_cast<uint32_t>(value));
}
void GameSerializer::Append(Bytes& out, uint64_t value) {
    AppendLittleEndian(out, value);
}
void GameSerializer::Append(Bytes& out, DateTime value) {
    AppendLittleEndian(out, static_cast<uint64_t>(value.ticks));
}

void GameSerializer::Append(Bytes& out, std::string_view utf8) {
    std::u16string units = ToUtf16(utf8);
    if (units.size() > kMaxStringUnits) {
        std::size_t kept = kMaxStringUnits;
        if (IsHighSurrogate(units[kept - 1])) {
            --kept;  // Never keep half of a pair.
        }
        Debug::LogWarning(
            fmt::format("A text of {} UTF-16 units is cut to {} to fit its record: \"{}\"", units.size(), kept, utf8));
        units.resize(kept);
    }
    out.reserve(out.size() + 1 + 2 * units.size());
    // The prefix counts bytes, not units, and is one byte wide, so kMaxStringUnits must not exceed
    // 127: 127 units give 254, but 128 would wrap to 0.
    out.push_back(static_cast<uint8_t>(2 * units.size()));
    for (const char16_t unit : units) {
        AppendLittleEndian(out, static_cast<uint16_t>(unit));
    }
}

Bytes GameSerializer::GetBytes(int32_t value) {
    Bytes out;
    Append(out, value);
    return out;
}
Bytes GameSerializer::GetBytes(float value) {
    Bytes out;
    Append(out, value);
    return out;
}
Bytes GameSerializer::GetBytes(uint64_t value) {
    Bytes out;
    Append(out, value);
    return out;
}
Bytes GameSerializer::GetBytes(DateTime value) {
    Bytes out;
    Append(out, value);
    return out;
}
Bytes GameSerializer::GetBytes(std::string_view utf8) {
    Bytes out;
    Append(out, utf8);
    return out;
}

int32_t GameSerializer::ToInt(ByteView bytes, int& index) {
    return static_cast<int32_t>(ReadLittleEndian<uint32_t>(bytes, index));
}
float GameSerializer::ToFloat(ByteView bytes, int& index) {
    return std::bit_cast<float>(ReadLittleEndian<uint32_t>(bytes, index));
}
uint64_t GameSerializer::ToUlong(ByteView bytes, int& index) {
    return ReadLittleEndian<uint64_t>(bytes, index);
}

DateTime GameSerializer::ToDateTime(ByteView bytes, int& index) {
    const int start = index;
    // The two top bits carry the kind of the date, which is not kept.
    const auto ticks = static_cast<int64_t>(ReadLittleEndian<uint64_t>(bytes, index) & ~kDateKindMask);
    // The mask leaves 62 bits, so ticks cannot be negative and only the upper bound needs a test.
    if (ticks > DateTime::kMaxTicks) {
        throw SerializationError(fmt::format("the date at {} is past the last representable day", start));
    }
    return DateTime{ticks};
}

uint8_t GameSerializer::ToByte(ByteView bytes, int& index) {
    Require(bytes, index, 1);
    return bytes[index++];
}

// Reads the byte count, then that many bytes as UTF-16, and returns UTF-8. The bytes 02 41 00 give
// "A" and move the index by 3; a count of 0 gives an empty string.
std::string GameSerializer::ToString(ByteView bytes, int& index) {
    Require(bytes, index, 1);
    const std::size_t length = bytes[index];
    Require(bytes, index + 1, length);
    const ByteView text = bytes.subspan(static_cast<std::size_t>(index) + 1, length);
    index += 1 + static_cast<int>(length);

    std::string utf8;
    utf8.reserve(length);
    const std::size_t unitCount = length / 2;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char16_t>(text[2 * i] | (static_cast<uint16_t>(text[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < unitCount; ++i) {
        const char16_t unit = unitAt(i);
        char32_t codePoint = unit;
        // The bound is tested before the next unit is read, so a high surrogate at the end of the
        // text does not read past it.
        if (IsHighSurrogate(unit) && i + 1 < unitCount && IsLowSurrogate(unitAt(i + 1))) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
            // 0x1F600. The extra increment then skips the low half.
            codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // utf8::append throws on a surrogate code point, so an unpaired one must be replaced
            // before it gets there.
            codePoint = kReplacement;
        }
        utf8::append(codePoint, std::back_inserter(utf8));
    }
    if (length % 2 != 0) {
        utf8::append(kReplacement, std::back_inserter(utf8));  // a lone trailing byte is half a unit
    }
    return utf8;
}

int32_t GameSerializer::ToInt(ByteView bytes) {
    // The forms without an index read from the first byte and ignore whatever follows the value.
    int index = 0;
    return ToInt(bytes, index);
}
float GameSerializer::ToFloat(ByteView bytes) {
    int index = 0;
    return ToFloat(bytes, index);
}
uint64_t GameSerializer::ToUlong(ByteView bytes) {
    int index = 0;
    return ToUlong(bytes, index);
}
DateTime GameSerializer::ToDateTime(ByteView bytes) {
    int index = 0;
    return ToDateTime(bytes, index);
}

// Each entry is one key byte and four float bytes. The map iterates in key order, so the order of
// insertion does not affect the output.
Bytes GameSerializer::Serialize(const std::map<uint8_t, float>& map) {
    Bytes out;
    out.reserve(5 * map.size());
    for (const auto& [key, value] : map) {
        out.push_back(key);
        Append(out, value);
    }
    return out;
}

std::map<uint8_t, float> GameSerializer::DeserializeToDict(ByteView bytes) {
    std::map<uint8_t, float> map;
    // A size that is not a whole number of records yields an empty map, not an exception: 10 bytes
    // hold two entries, 12 give none. Past this test the unchecked key read below stays in range.
    if (bytes.size() % 5 != 0) {
        return map;
    }
    int index = 0;
    while (static_cast<std::size_t>(index) < bytes.size()) {
        const uint8_t key = bytes[index++];
        const float value = ToFloat(bytes, index);
        if (!map.emplace(key, value).second) {
            throw SerializationError(fmt::format("the key {} occurs twice in a map", key));
        }
    }
    return map;
}

void GameSerializer::ClearContainerFile(const std::filesystem::path& path) {
    std::error_code error;
    // Opening the file for writing would create it, so a missing one is left alone. The error_code
    // overload answers false instead of throwing when the check itself fails.
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    // Opening with trunc already empties the file, and the destructor closes it; the file itself
    // stays in place.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
}

}  // namespace vh
