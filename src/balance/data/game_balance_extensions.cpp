/*
 * Forwards room lookups to a cached building section, while item and skill lookups ask for the
 * battle section on each call. The two groups differ when their section is absent: room lookups
 * throw, item and skill lookups return null.
 */
#include "balance/data/game_balance_extensions.h"

#include <stdexcept>

#include "balance/data/game_balance.h"

namespace vh {

// GameBalance calls this whenever the current balance is set or cleared. With none current the
// pointer becomes null, so a section of a cleared balance is not used again.
void GameBalanceExtensions::CacheBalances() {
    _building = GameBalance::Building();
}

const BuildingBalance& GameBalanceExtensions::Building() {
    // The reference returned below cannot express a missing section, so its absence has to end in
    // an exception.
    if (_building == nullptr) {
        throw std::logic_error("room lookups before a balance with a building section became current");
    }
    return *_building;
}

const ItemConfigOLD* GameBalanceExtensions::GetConfig(ItemTypeOLD itemType) {
    const BattleBalance* battle = GameBalance::Battle();
    return battle != nullptr ? battle->GetItemData(itemType) : nullptr;
}

const SkillConfig* GameBalanceExtensions::GetConfig(SkillType skillType) {
    const BattleBalance* battle = GameBalance::Battle();
    return battle != nullptr ? battle->GetSkillConfig(skillType) : nullptr;
}

int GameBalanceExtensions::GetCustomValue(RoomType roomType, uint8_t level) {
    return Building().GetCustomValue(roomType, level);
}
const RoomSizes* GameBalanceExtensions::GetSizes(RoomType roomType) {
    return Building().GetSizes(roomType);
}
RoomSize GameBalanceExtensions::GetMinSize(RoomType roomType) {
    const RoomSizes* sizes = GetSizes(roomType);
    // GetSizes reports a missing row as null, but a size returned by value has no such state.
    if (sizes == nullptr) {
        throw std::out_of_range("no sizes row for a room type");
    }
    return sizes->MinSize;
}
int GameBalanceExtensions::GetDuration(RoomType roomType, uint8_t level) {
    return Building().GetDuration(roomType, level);
}
int GameBalanceExtensions::GetPrice(RoomType roomType, uint8_t level) {
    return Building().GetPrice(roomType, level);
}
int GameBalanceExtensions::GetMaxLevel(RoomType roomType) {
    return Building().GetMaxLevel(roomType);
}
int GameBalanceExtensions::GetMaxCount(RoomType roomType, uint8_t principalRoomLevel) {
    return Building().GetMaxCount(roomType, principalRoomLevel);
}
int GameBalanceExtensions::GetMaxPopulation(RoomType roomType, uint8_t level) {
    return Building().GetMaxPopulation(roomType, level);
}

}  // namespace vh
