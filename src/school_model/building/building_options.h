#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/enums/room_enums.h"

namespace vh {

class RoomModelBase;

/// A pair of neighbouring rooms that may be merged: their floor and the left room's last cell.
struct CombiningOption final {
    int8_t Floor = 0;
    uint8_t Cell = 0;
    friend bool operator==(const CombiningOption&, const CombiningOption&) = default;
};

class AllCombiningOptions final {
public:
    std::vector<CombiningOption> All;

    [[nodiscard]] bool IsNotEmpty() const { return !All.empty(); }
    bool Add(int8_t floor, uint8_t cell);
    [[nodiscard]] bool Contains(int8_t floor, uint8_t cell) const;
    /// The option at (floor, cell), or one of floor 0, cell 0 when there is none.
    [[nodiscard]] CombiningOption Get(int8_t floor, uint8_t cell) const;
};

/// How the room at a floor and first cell may be removed.
struct DestructionOption final {
    int8_t Floor = 0;
    uint8_t Cell = 0;
    DestructionType Type = DestructionType::Denied;
    friend bool operator==(const DestructionOption&, const DestructionOption&) = default;
};

class AllDestructionOptions final {
public:
    std::vector<DestructionOption> All;

    [[nodiscard]] bool IsNotEmpty() const { return !All.empty(); }
    /// Options are told apart by floor and cell only.
    bool Add(int8_t floor, uint8_t cell, DestructionType type);
    [[nodiscard]] bool Contains(int8_t floor, uint8_t cell) const;
    [[nodiscard]] DestructionOption Get(int8_t floor, uint8_t cell) const;
};

/// Why a room cannot be upgraded now.
enum class DeniedReason : int32_t { None = 0, NeedsPrincipalRoomUpgrade = 1, MaxLevelReached = 2, NoUpgrades = 3 };
VH_ENUM(DeniedReason, None, NeedsPrincipalRoomUpgrade, MaxLevelReached, NoUpgrades);

/// The upgrade offer for one room.
class PossibleRoomUpgrade final {
public:
    PossibleRoomUpgrade(std::shared_ptr<RoomModelBase> room, uint8_t principalRoomLevel);

    std::shared_ptr<RoomModelBase> Room;
    bool Allowed = false;
    DeniedReason Reason = DeniedReason::None;
    int32_t NeededPrincipalRoomLevel = 0;
    int32_t SoftPrice = 0;
    int32_t Duration = 0;

    /// The soft price in hard currency.
    [[nodiscard]] int32_t HardPrice() const;
};

}  // namespace vh
