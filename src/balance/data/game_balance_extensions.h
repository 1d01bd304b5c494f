#pragma once

#include <cstdint>

#include "balance/building/building_balance.h"
#include "balance/dormant/legacy_battle_rows.h"

namespace vh {

/// Room lookups on the building section of the balance made current last, saving readers the section lookup.
class GameBalanceExtensions final {
public:
    GameBalanceExtensions() = delete;

    static void CacheBalances();
    static const ItemConfigOLD* GetConfig(ItemTypeOLD itemType);
    static const SkillConfig* GetConfig(SkillType skillType);
    static int GetCustomValue(RoomType roomType, uint8_t level);
    static const RoomSizes* GetSizes(RoomType roomType);
    /// Needs a sizes row for the room type.
    static RoomSize GetMinSize(RoomType roomType);
    static int GetDuration(RoomType roomType, uint8_t level);
    static int GetPrice(RoomType roomType, uint8_t level);
    static int GetMaxLevel(RoomType roomType);
    static int GetMaxCount(RoomType roomType, uint8_t principalRoomLevel);
    static int GetMaxPopulation(RoomType roomType, uint8_t level);

private:
    static const BuildingBalance& Building();
    static inline const BuildingBalance* _building = nullptr;
};

}  // namespace vh
