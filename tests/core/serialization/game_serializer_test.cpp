/*
 * Fixes the byte layout of the save format by comparing written bytes with literal ones and
 * reading them back. Numbers are little-endian, strings are UTF-16 behind a one-byte length, and
 * containers are a type byte, a count byte and then the items. Readers take a position, and those
 * given it by reference move it past what they consumed, so calls can be chained in the order of
 * writing. Input that ends too early throws SerializationError. A change that breaks an expected
 * byte string here also changes how existing data is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/serialization/game_serializer.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// Takes ints so that literals such as 0xFF and the results of expressions need no cast at each
// use; values must lie in 0 to 255, as the cast keeps just the low byte.
Bytes Hex(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

TEST(GameSerializer, ScalarsAreLittleEndian) {
    EXPECT_EQ(GameSerializer::GetBytes(int32_t{-1}), Hex({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(GameSerializer::GetBytes(int32_t{0x01020304}), Hex({0x04, 0x03, 0x02, 0x01}));
    // 1.0f has the bit pattern 0x3F800000, stored lowest byte first.
    EXPECT_EQ(GameSerializer::GetBytes(1.0f), Hex({0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(GameSerializer::GetBytes(uint64_t{0x0102030405060708}),
              Hex({0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));

    const Bytes mixed = [] {
        Bytes out;
        GameSerializer::Append(out, int32_t{-123456});
        GameSerializer::Append(out, -2.5f);
        GameSerializer::Append(out, uint64_t{0xFFFF'FFFF'FFFF'FFFE});
        return out;
    }();
    // One index runs through the three reads and moves by 4, 4 and 8 bytes, ending at 16. Reading
    // in another order than the writes would give wrong values, since scalars carry no type mark.
    int index = 0;
    EXPECT_EQ(GameSerializer::ToInt(mixed, index), -123456);
    EXPECT_EQ(GameSerializer::ToFloat(mixed, index), -2.5f);
    EXPECT_EQ(GameSerializer::ToUlong(mixed, index), 0xFFFF'FFFF'FFFF'FFFEULL);
    EXPECT_EQ(index, 16);
    // Without an index the read starts at byte 0.
    EXPECT_EQ(GameSerializer::ToInt(Hex({0xFF, 0xFF, 0xFF, 0x7F})), INT32_MAX);
    EXPECT_EQ(GameSerializer::ToFloat(Hex({0x00, 0x00, 0x80, 0x3F})), 1.0f);
}

TEST(GameSerializer, DatesAreLocalTicksSinceYearOne) {
    const DateTime newYear = DateTime::FromCivil(2019, 1, 1);
    const Bytes bytes = GameSerializer::GetBytes(newYear);
    // The value is a count of 100-nanosecond ticks: 737,059 whole days times 864,000,000,000 ticks
    // per day, lowest byte first.
    EXPECT_EQ(bytes, Hex({0x00, 0x40, 0xB5, 0x12, 0x7C, 0x6F, 0xD6, 0x08}));
    EXPECT_EQ(GameSerializer::ToDateTime(bytes), newYear);

    // The top two bits carry a kind that is not kept.
    Bytes withKind = bytes;
    // The last byte is the highest one, so this sets bit 63. The reader must mask the two top bits
    // off, or the tick count would be far out of range.
    withKind[7] |= 0x80;
    EXPECT_EQ(GameSerializer::ToDateTime(withKind), newYear);

    const auto civil = DateTime::FromCivil(2027, 1, 31, 12, 34, 56).ToCivil();
    EXPECT_EQ((std::vector{civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second}),
              (std::vector{2027, 1, 31, 12, 34, 56}));
    // Here the 62 value bits are all ones, about 4.6e18 ticks, which is beyond the last date of
    // year 9999 (about 3.16e18), so the read throws and does not return a nonsense date.
    EXPECT_THROW(GameSerializer::ToDateTime(Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F})), SerializationError);
}

TEST(GameSerializer, StringsAreUtf16BehindAByteCount) {
    // The first byte counts bytes, not characters: three units of two bytes give 6.
    EXPECT_EQ(GameSerializer::GetBytes("abc"), Hex({0x06, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}));
    EXPECT_EQ(GameSerializer::GetBytes(""), Hex({0x00}));
    // Cyrillic is one unit, a character outside the basic plane a surrogate pair.
    EXPECT_EQ(GameSerializer::GetBytes("\xD0\x96"), Hex({0x02, 0x16, 0x04}));
    // The code point U+1F600 becomes the units D83D and DE00, each with its low byte first, so one
    // character takes four bytes.
    EXPECT_EQ(GameSerializer::GetBytes("\xF0\x9F\x98\x80"), Hex({0x04, 0x3D, 0xD8, 0x00, 0xDE}));

    for (const std::string text : {"", "abc", "Школа №1", "a\xF0\x9F\x98\x80z"}) {
        const Bytes bytes = GameSerializer::GetBytes(text);
        int index = 0;
        EXPECT_EQ(GameSerializer::ToString(bytes, index), text);
        // The index must end just past the string, or whatever is read next would start in the
        // wrong place.
        EXPECT_EQ(index, static_cast<int>(bytes.size()));
    }
}

TEST(GameSerializer, LongStringsAreCutWithAWarningNeverInsideAPair) {
    test::LogCapture log;
    const std::string exact(127, 'x');
    // 127 units take 254 bytes, the largest even number a one-byte count can hold, so this string
    // still fits without a warning.
    EXPECT_EQ(GameSerializer::GetBytes(exact)[0], 0xFE);
    EXPECT_TRUE(log.Lines().empty());

    const Bytes cut = GameSerializer::GetBytes(std::string(130, 'y'));
    ASSERT_EQ(cut.size(), 1u + 254u);
    EXPECT_EQ(cut[0], 0xFE);
    // Byte 253 is the low byte of the 127th unit: 1 for the count plus 2 * 126.
    EXPECT_EQ(cut[253], 'y');
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);

    // 126 plain units then a pair: keeping 127 would split the pair, so 126 are kept.
    const Bytes beforePair = GameSerializer::GetBytes(std::string(126, 'z') + "\xF0\x9F\x98\x80");
    // 126 units of two bytes; the pair would need 256 bytes, and half a pair could not be read
    // back as a character.
    EXPECT_EQ(beforePair[0], 252);
    int index = 0;
    EXPECT_EQ(GameSerializer::ToString(beforePair, index), std::string(126, 'z'));
}

TEST(GameSerializer, BrokenTextReadsAsReplacementCharacters) {
    // A lone low surrogate, then an odd trailing byte.
    const Bytes bytes = Hex({0x05, 0x00, 0xDC, 0x41, 0x00, 0x42});
    int index = 0;
    // The count is 5. DC00 has no high surrogate before it and becomes U+FFFD, 0041 is "A", and
    // the single byte 0x42 left over becomes another U+FFFD. Damaged text is thus read without an
    // exception as long as the counted bytes are present.
    EXPECT_EQ(GameSerializer::ToString(bytes, index),
              "\xEF\xBF\xBD"
              "A\xEF\xBF\xBD");
    EXPECT_EQ(index, 6);
}

TEST(GameSerializer, ReadsPastTheEndThrow) {
    const Bytes three = Hex({1, 2, 3});
    int index = 0;
    EXPECT_THROW(GameSerializer::ToInt(three, index), SerializationError);
    // A failed read leaves the index where it was.
    EXPECT_EQ(index, 0);
    index = 2;
    EXPECT_THROW(GameSerializer::ToFloat(three, index), SerializationError);
    index = 0;
    EXPECT_THROW(GameSerializer::ToUlong(three, index), SerializationError);
    // A negative position must be rejected too, not used as an offset before the buffer.
    index = -1;
    EXPECT_THROW(GameSerializer::ToByte(three, index), SerializationError);
    index = 0;
    // The count promises 6 bytes and 2 follow. This differs from broken text above, where the
    // bytes are there but do not decode.
    EXPECT_THROW(GameSerializer::ToString(Hex({0x06, 0x61, 0x00}), index), SerializationError);
    index = 3;
    // At the very end even the count byte is missing.
    EXPECT_THROW(GameSerializer::ToString(three, index), SerializationError);
    EXPECT_THROW(GameSerializer::ToInt(Bytes{}), SerializationError);
}

TEST(GameSerializer, MapsAreFiveByteEntries) {
    // An entry is the key byte followed by the float, here 0.5f as 0x3F000000 in little-endian
    // order. There is no count in front, so the number of entries follows from the length.
    EXPECT_EQ(GameSerializer::Serialize(std::map<uint8_t, float>{{3, 0.5f}}), Hex({0x03, 0x00, 0x00, 0x00, 0x3F}));
    const std::map<uint8_t, float> map{{1, 1.0f}, {7, -3.25f}, {255, 0.0f}};
    EXPECT_EQ(GameSerializer::DeserializeToDict(GameSerializer::Serialize(map)), map);
    // Seven bytes are not a multiple of five; the reader then gives an empty map and does not
    // throw or keep the one full entry.
    EXPECT_TRUE(GameSerializer::DeserializeToDict(Hex({1, 2, 3, 4, 5, 6, 7})).empty());
    EXPECT_TRUE(GameSerializer::DeserializeToDict(Bytes{}).empty());
    // Two well-formed entries share key 3. That is an error, unlike a wrong length, so callers
    // must be ready for both outcomes.
    EXPECT_THROW(GameSerializer::DeserializeToDict(Hex({3, 0, 0, 0, 0x3F, 3, 0, 0, 0, 0})), SerializationError);
}

// A two-kind record family like the command log's, small enough to show the container rules.
struct Note : ISerializableData {
    explicit Note(uint8_t type) : type(type) {}
    uint8_t type;
    int32_t value = 0;
    [[nodiscard]] uint8_t SerializedDataType() const override { return type; }
    Bytes Serialize() override {
        // The record writes its own type byte first, which the container reader uses to choose a
        // factory; the record takes five bytes in all.
        Bytes out{type};
        GameSerializer::Append(out, value);
        return out;
    }
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override {
        seenVersion = dataVersion;
        // The position arrives at the type byte, which has already served to pick this object, so
        // it is stepped over. ToInt then moves the pointer past the value, and the result is where
        // the next item begins.
        ++pointer;
        value = GameSerializer::ToInt(bytes, pointer);
        return pointer;
    }
    int seenVersion = -1;
};

struct Notes final : ISerializedDataContainer<Note> {
    [[nodiscard]] uint8_t SerializedDataType() const override { return ToUnderlying(DataContainerType::Commands); }
    [[nodiscard]] const std::map<uint8_t, Factory>& DataTypes() const override {
        // The map is returned by reference, so it has to outlive the call; a static local does
        // that and is built once. Type bytes that are not keys here count as unknown when reading.
        static const std::map<uint8_t, Factory> types{{1, [] { return std::make_shared<Note>(1); }},
                                                      {2, [] { return std::make_shared<Note>(2); }}};
        return types;
    }
    Bytes Serialize() override { return GameSerializer::SerializeContainer(*this); }
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override {
        return GameSerializer::DeserializeContainer(*this, bytes, pointer, dataVersion);
    }
    void PrepareForSerialization() override { ++prepared; }
    void OnDeserialized() override { ++deserialized; }
    int prepared = 0;
    int deserialized = 0;
};

TEST(GameSerializer, ContainersRoundTripInOrder) {
    Notes notes;
    for (const auto& [type, value] : std::vector<std::pair<uint8_t, int32_t>>{{2, 7}, {1, -1}}) {
        auto note = std::make_shared<Note>(type);
        note->value = value;
        notes.Deserialized.push_back(note);
    }
    const Bytes bytes = notes.Serialize();
    // The container's type byte 1, the count 2, then the records in list order: type 2 with 7,
    // type 1 with -1. They are not sorted by type.
    EXPECT_EQ(bytes, Hex({0x01, 0x02, 0x02, 0x07, 0, 0, 0, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(notes.prepared, 1);

    Notes read;
    EXPECT_EQ(read.Deserialize(bytes, 0, 3), static_cast<int>(bytes.size()));
    ASSERT_EQ(read.Deserialized.size(), 2u);
    EXPECT_EQ(read.Deserialized[0]->type, 2);
    EXPECT_EQ(read.Deserialized[0]->value, 7);
    EXPECT_EQ(read.Deserialized[1]->value, -1);
    // The version passed to the container reaches each record unchanged, so records can adapt to
    // older data.
    EXPECT_EQ(read.Deserialized[1]->seenVersion, 3);
    EXPECT_EQ(read.deserialized, 1);

    Notes empty;
    // An empty container still writes its type and a zero count, so a reader finds it in its
    // place.
    EXPECT_EQ(empty.Serialize(), Hex({0x01, 0x00}));
}

TEST(GameSerializer, ContainerReadsSkipWhatTheyDoNotKnow) {
    Notes notes;
    notes.Deserialized.push_back(std::make_shared<Note>(1));

    // At the end of the input, or at another container's type byte: one byte skipped, nothing touched.
    const Bytes other = Hex({0x02, 0x00});
    EXPECT_EQ(notes.Deserialize(other, 2, 0), 3);
    EXPECT_EQ(notes.Deserialize(other, 0, 0), 1);
    EXPECT_EQ(notes.Deserialized.size(), 1u);
    EXPECT_EQ(notes.deserialized, 0);

    // Count 3; 0x63 is no known type and counts as one item.
    const Bytes withUnknown = Hex({0x01, 0x03, 0x01, 5, 0, 0, 0, 0x63, 0x02, 6, 0, 0, 0});
    EXPECT_EQ(notes.Deserialize(withUnknown, 0, 0), static_cast<int>(withUnknown.size()));
    // Of the three counted items one is unknown, which leaves two. The note added at the top is
    // gone as well: a read that finds its own type byte replaces the list and does not append to
    // it.
    ASSERT_EQ(notes.Deserialized.size(), 2u);
    EXPECT_EQ(notes.Deserialized[1]->value, 6);

    // Fewer items than counted is a cut record, at a record boundary as much as inside one.
    for (const Bytes& short_ : {Hex({0x01, 0x05, 0x63}), Hex({0x01, 0x02, 0x01, 5, 0, 0, 0}), Hex({0x01, 0x01})}) {
        // In turn: five counted but one unknown byte present, two counted but one complete record
        // present, and one counted with nothing after it.
        EXPECT_THROW(notes.Deserialize(short_, 0, 0), SerializationError) << short_.size();
    }

    // A count byte or an item field past the end is an error the caller sees.
    EXPECT_THROW(notes.Deserialize(Hex({0x01}), 0, 0), SerializationError);
    // The record's four-byte value is cut after two bytes. The exception from the record passes
    // through the container to the caller.
    EXPECT_THROW(notes.Deserialize(Hex({0x01, 0x01, 0x01, 5, 0}), 0, 0), SerializationError);
}

TEST(GameSerializer, AContainerTooLargeForItsCountFailsTheWrite) {
    test::LogCapture log;
    Notes notes;
    for (int i = 0; i < 255; ++i) {
        notes.Deserialized.push_back(std::make_shared<Note>(1));
    }
    // 255 is the most a count byte can hold, and it still succeeds.
    EXPECT_EQ(notes.Serialize()[1], 255);
    notes.Deserialized.push_back(std::make_shared<Note>(1));
    // With 256 items the count would wrap to 0 and the reader would take the container for an
    // empty one, so the write fails with one logged error and produces no bytes.
    EXPECT_THROW(notes.Serialize(), SerializationError);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

}  // namespace
}  // namespace vh
