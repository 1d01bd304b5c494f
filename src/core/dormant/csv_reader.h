#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

/// Reads two-column "key;value" texts into a byte-to-float map. The game never reads such a file.
class CsvReader final {
public:
    CsvReader() = delete;

    static constexpr char NEW_LINE = '\n';
    static constexpr char SEPARATOR = ';';

    /// Nothing for an empty text. The first line is a header naming the text in warnings; every other non-empty
    /// line must be a byte key and a float value, read the same on every device. A repeated key keeps its first
    /// value.
    static std::optional<std::map<uint8_t, float>> Read(std::string_view fileData);

    /// The folder that resource paths are taken under; a resource "a/b" is the file "a/b.csv" there.
    static void SetResourceFolder(std::string folder);
    /// The base learn speeds by key, from their resource.
    static std::optional<std::map<uint8_t, float>> ReadBaseLearnSpeed();
    /// Read of the resource at path; nothing when there is no such resource.
    static std::optional<std::map<uint8_t, float>> ReadFromResources(std::string_view path);
    /// True with the read map when the resource exists and reads to one; otherwise false and an empty map.
    static bool ReadFromResources(std::string_view path, std::map<uint8_t, float>& dictionary);

private:
    static inline std::string _resourceFolder;
};

}  // namespace vh
