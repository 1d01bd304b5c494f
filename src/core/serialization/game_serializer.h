#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "core/serialization/serializable_data.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/date_time.h"

namespace vh {

/// The byte conventions of every saved record: little-endian scalars, tick-count dates, UTF-16LE texts behind a byte
/// count, byte-to-float maps and typed containers. Readers never look past their input: a short input throws
/// SerializationError, which ends the whole read.
class GameSerializer final {
public:
    GameSerializer() = delete;

    /// The most UTF-16 units a text can hold: its length byte counts bytes, two a unit.
    static constexpr std::size_t kMaxStringUnits = 127;
    /// The most items a container can hold: its count is one byte.
    static constexpr std::size_t kMaxContainerItems = 255;

    static Bytes GetBytes(int32_t value);
    static Bytes GetBytes(float value);
    static Bytes GetBytes(uint64_t value);
    static Bytes GetBytes(DateTime value);
    /// The length byte, then the text as UTF-16LE. A text longer than the format holds is cut to the longest prefix
    /// of at most 127 units that does not split a surrogate pair, with a warning.
    static Bytes GetBytes(std::string_view utf8);

    // The same encodings appended to a record under construction.
    static void Append(Bytes& out, int32_t value);
    static void Append(Bytes& out, float value);
    static void Append(Bytes& out, uint64_t value);
    static void Append(Bytes& out, DateTime value);
    static void Append(Bytes& out, std::string_view utf8);
    static void Append(Bytes& out, uint8_t value) { out.push_back(value); }

    static int32_t ToInt(ByteView bytes, int& index);
    static float ToFloat(ByteView bytes, int& index);
    static uint64_t ToUlong(ByteView bytes, int& index);
    static DateTime ToDateTime(ByteView bytes, int& index);
    /// Reads the length byte and that many bytes of UTF-16LE text, returned as UTF-8. Broken text reads as U+FFFD.
    static std::string ToString(ByteView bytes, int& index);
    static uint8_t ToByte(ByteView bytes, int& index);

    // The values at position 0 of a separate array.
    static int32_t ToInt(ByteView bytes);
    static float ToFloat(ByteView bytes);
    static uint64_t ToUlong(ByteView bytes);
    static DateTime ToDateTime(ByteView bytes);

    /// The map's entries as 5-byte entries (key byte, float value); no count, no terminator.
    static Bytes Serialize(const std::map<uint8_t, float>& map);
    /// A map from an array of 5-byte entries; an array of another length reads as an empty map. A repeated key is an
    /// error.
    static std::map<uint8_t, float> DeserializeToDict(ByteView bytes);

    /// The container record: type byte, item count, then each item's own bytes. A container of more items than the
    /// count byte holds fails the write (logged and thrown), so the last good save is kept rather than a wrapped one.
    template <typename T>
    static Bytes SerializeContainer(ISerializedDataContainer<T>& container);

    /// Fills the container from the record at `pointer` and returns the next position. A position at or past the
    /// end, or a type byte of another container, skips one byte and leaves the container as it was; an unknown item
    /// type byte skips one byte and counts as an item. A count that promises more items than the data holds throws:
    /// such a record is a cut save, and reading it as a smaller school would lose the rest at the next save.
    template <typename T>
    static int DeserializeContainer(ISerializedDataContainer<T>& container, ByteView bytes, int pointer,
                                    int dataVersion);

    /// Empties the file at `path` if there is one.
    static void ClearContainerFile(const std::filesystem::path& path);

    /// Throws unless `count` bytes can be read at `index`.
    static void Require(ByteView bytes, int index, std::size_t count);
    /// Throws unless item `item` of a container of `count` items can begin at `position`.
    static void RequireContainerItem(ByteView bytes, int position, int item, int count);
};

template <typename T>
Bytes GameSerializer::SerializeContainer(ISerializedDataContainer<T>& container) {
    container.PrepareForSerialization();
    // An item that writes no record (a guest that is not saved) is not counted either: a reader trusts the count,
    // so it must never promise more records than follow.
    std::vector<Bytes> records;
    records.reserve(container.Deserialized.size());
    for (const auto& item : container.Deserialized) {
        Bytes itemBytes = item->Serialize();
        if (!itemBytes.empty()) {
            records.push_back(std::move(itemBytes));
        }
    }
    if (records.size() > kMaxContainerItems) {
        const std::string message = fmt::format("A container of type {} holds {} items, more than {} can be saved",
                                                container.SerializedDataType(), records.size(), kMaxContainerItems);
        Debug::LogError(message);
        throw SerializationError(message);
    }
    Bytes bytes{container.SerializedDataType(), static_cast<uint8_t>(records.size())};
    for (const Bytes& record : records) {
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

template <typename T>
int GameSerializer::DeserializeContainer(ISerializedDataContainer<T>& container, ByteView bytes, int pointer,
                                         int dataVersion) {
    if (pointer < 0) {
        throw SerializationError("a container read before the start of its input");
    }
    const auto size = static_cast<int>(bytes.size());
    if (pointer >= size || bytes[pointer] != container.SerializedDataType()) {
        return pointer + 1;
    }
    Require(bytes, pointer + 1, 1);
    const int count = bytes[pointer + 1];
    container.Deserialized.clear();
    container.Deserialized.reserve(count);
    int position = pointer + 2;
    const auto& types = container.DataTypes();
    for (int i = 0; i < count; ++i) {
        RequireContainerItem(bytes, position, i, count);
        const auto found = types.find(bytes[position]);
        if (found == types.end()) {
            ++position;
            continue;
        }
        std::shared_ptr<T> item = found->second();
        position = item->Deserialize(bytes, position, dataVersion);
        container.Deserialized.push_back(std::move(item));
    }
    container.OnDeserialized();
    return position;
}

}  // namespace vh
