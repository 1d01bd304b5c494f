#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

    // TODO(Assets): ReadFromResources and ReadBaseLearnSpeed load the text through the asset source.
};

}  // namespace vh
