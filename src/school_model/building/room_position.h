#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/enums/room_enums.h"

namespace vh {

/// Where a room stands or may stand: its floor, its first cell and its width.
struct RoomPosition final {
    int8_t Floor = 0;
    uint8_t Cell = 0;
    RoomSize Size = RoomSize::None;

    [[nodiscard]] std::string ToString() const {
        return fmt::format("({}, {}, {})", Floor, Cell, EnumName(Size));
    }
    friend bool operator==(const RoomPosition&, const RoomPosition&) = default;
};

}  // namespace vh
