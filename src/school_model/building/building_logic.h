#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "school_model/building/room_position.h"
#include "core/enums/currency_enums.h"
#include "core/enums/room_enums.h"

namespace vh {

class BuildingModelBase;
class RoomModelBase;
class GameData;

/// Why a room type cannot be built now.
enum class LockReason : int32_t { None = 0, NeedsPrincipalRoomUpgrade = 1, MaxCountReached = 2, IsLocked = 3 };
VH_ENUM(LockReason, None, NeedsPrincipalRoomUpgrade, MaxCountReached, IsLocked);

/// The build offer for one room type: where it may go and whether it may be built now.
class PossibleRoom final {
public:
    explicit PossibleRoom(RoomType type);

    RoomType Type = RoomType::None;
    RoomSize Size = RoomSize::None;
    int32_t SizeValue = 0;
    int32_t Price = 0;
    int32_t Duration = 0;
    std::vector<RoomPosition> Positions;
    int32_t Order = 0;
    bool IsLocked = false;
    LockReason Reason = LockReason::None;
    int32_t NeededPrincipalRoomLevel = 0;
    NeededCurrencyResult CurrencyResult = NeededCurrencyResult::None;
    int32_t MinFloor = 0;
    int32_t MaxFloor = 0;
    int32_t MaxCell = 0;

    /// Takes the position unless the allowed zone excludes it or it is there already.
    void AddPosition(int8_t floor, uint8_t cell);
    NeededCurrencyResult CheckCurrencies(GameData& gameData);
    [[nodiscard]] std::string ToString() const;
};

class AllPossibleRoomsToBuild final {
public:
    /// One offer without positions for each type the balance allows to build.
    AllPossibleRoomsToBuild();

    std::vector<PossibleRoom> Rooms;

    PossibleRoom& GetOrCreatePossibleRoomToBuild(RoomType roomType);
    void AddOption(int8_t floor, uint8_t cell, uint8_t optionCell, RoomType roomType);
    /// Sets lock state and order, then sorts by order.
    AllPossibleRoomsToBuild& Sort(uint8_t principalRoomLevel, const std::function<int(RoomType)>& roomsCounter);
    AllPossibleRoomsToBuild& CheckCurrencies(GameData& gameData);
    [[nodiscard]] const PossibleRoom* Find(RoomType type) const;
};

/// The build scan: where each room type may be built in the building as it is.
class BuildingLogic final {
public:
    BuildingLogic() = delete;

    static constexpr int8_t MIN_LEFT = 0;
    static constexpr int8_t MAX_RIGHT = 30;
    static constexpr int8_t MIN_BOTTOM = -1;
    static constexpr int8_t MAX_TOP = 10;
    static constexpr int32_t LOCKED_OFFSET = 100;

    /// While set, nothing is offered above its floor or right of its cell.
    static std::optional<RoomPosition> AllowedBuildingZone;

    static AllPossibleRoomsToBuild GetBuildingOptions(BuildingModelBase& building);
    /// Forgets the size groups, which are otherwise kept from the first scan on.
    static void Reset();

private:
    static void OfferRun(int8_t floor, const std::vector<uint8_t>& runCells);
    static void OfferHole(BuildingModelBase& building, int8_t floor, const RoomModelBase* left,
                          const RoomModelBase* right);
    static void OfferNextTo(BuildingModelBase& building, int8_t floor, const RoomModelBase& room, int space,
                            bool after);
    static void OfferStairs(BuildingModelBase& building, const RoomModelBase& stairs, bool above);
    static void Offer(int8_t floor, uint8_t cell, RoomType type);
    static void MakeSizeGroups();

    static std::map<RoomSize, std::vector<RoomType>> _roomsBySize;
    static std::vector<RoomSize> _roomsSizes;
    static AllPossibleRoomsToBuild* _options;
};

}  // namespace vh
