#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

/// The save as the store keeps it: a diagnostic line, the three byte parts of the school and the save time.
///
/// TODO(SchoolSnapshot): the school model's own snapshot takes this one's place once it lands; the store only
/// needs its JSON text, its members and a reader that throws on a damaged text.
struct SchoolSnapshot {
    std::string AdditionalInfo;
    std::vector<uint8_t> Building;
    std::vector<uint8_t> Units;
    std::vector<uint8_t> Data;
    std::string DateTimeStr;

    /// The members in their fixed order; byte parts as arrays of numbers.
    [[nodiscard]] std::string ToJson() const;
    /// Reads a snapshot text. Throws std::runtime_error on anything but an object of these members with byte
    /// values 0..255: a damaged save is never wrapped into a smaller school.
    [[nodiscard]] static SchoolSnapshot FromJson(const std::string& text);
};

}  // namespace vh
