/*
 * Answers level-based questions about room types by finding the type's row in a parsed table and
 * reading the entry at a level index. Exact lookups return the entry as it stands, zeros included,
 * while maximum lookups walk back to the last non-zero entry. OnParsed has to run once after the
 * tables are loaded, because it derives the buildable types and prunes and reorders other rows in
 * place. A type without a row gives a neutral answer such as 0, -1, null or an empty map.
 */
#include "balance/building/building_balance.h"

#include <algorithm>

#include "balance/data/game_balance.h"

namespace vh {

const std::vector<RoomType> BuildingBalance::RoomsWithQueues = {RoomType::Rest, RoomType::Toilet, RoomType::Medical};
const std::vector<RoomType> BuildingBalance::DontUpgradeRooms = {RoomType::Entrance, RoomType::Toilet, RoomType::Stairs,
                                                                 RoomType::Missions};

int RoomBalanceValues::GetMaxValue(int toLevel) const {
    const int n = static_cast<int>(Values.size());
    if (n == 0) {
        return 0;
    }
    // With {0, 1, 0, 3, 0}, level 2 walks back to 1, level 0 starts at index 4 and gives 3, and
    // level 9 is clamped to index 4 and gives 3 too. A negative level skips the loop and gives 0.
    int start = toLevel == 0 || toLevel == n ? n - 1 : toLevel;
    start = std::min(start, n - 1);
    for (int i = start; i >= 0; --i) {
        if (Values[static_cast<std::size_t>(i)] != 0) {
            return Values[static_cast<std::size_t>(i)];
        }
    }
    return 0;
}

int RoomCustomValues::GetValue(int level) const {
    return level >= 0 && level < static_cast<int>(Values.size()) ? Values[static_cast<std::size_t>(level)] : 0;
}

RoomPurposeType RoomPurpose::PurposeType() const {
    if (Trains != UnitParam::None) {
        return RoomPurposeType::Trains;
    }
    if (Uses != UnitParam::None) {
        return RoomPurposeType::Uses;
    }
    return Restores != UnitParam::None ? RoomPurposeType::Restores : RoomPurposeType::None;
}

// Checks the columns in the same order as PurposeType, so type and param describe the same column;
// a change of precedence has to be made in both. A row with none of the three set gives None.
UnitParam RoomPurpose::PurposeParam() const {
    if (Trains != UnitParam::None) {
        return Trains;
    }
    return Uses != UnitParam::None ? Uses : Restores;
}

int BuildingBalance::GetValue(const std::vector<RoomBalanceValues>& rows, RoomType roomType, uint8_t level) {
    const RoomBalanceValues* row = GetConfig(rows, roomType);
    if (row == nullptr || level >= row->Values.size()) {
        return 0;
    }
    return row->Values[level];
}

int BuildingBalance::GetMaxValue(const std::vector<RoomBalanceValues>& rows, RoomType roomType, int toLevel) {
    const RoomBalanceValues* row = GetConfig(rows, roomType);
    return row != nullptr ? row->GetMaxValue(toLevel) : 0;
}

int BuildingBalance::GetMaxUnlockedLevel(RoomType roomType, uint8_t principalLevel) const {
    return GetMaxValue(Unlocks, roomType, principalLevel);
}

int BuildingBalance::GetMaxLevel(RoomType roomType) const {
    // Level 0 makes the row lookup start from its end, so the answer does not depend on the
    // principal's room.
    return GetMaxValue(Unlocks, roomType, 0);
}

bool BuildingBalance::IsLocked(RoomType roomType, uint8_t principalLevel, uint8_t roomLevel) const {
    // With unlocks {0, 1, 1, 2} and principal level 2 the limit is 1, so room level 1 is open and
    // level 2 is locked. A type without a row has limit 0 and is locked from level 1 up.
    return GetMaxUnlockedLevel(roomType, principalLevel) < roomLevel;
}

namespace {
int IndexOfValue(const RoomBalanceValues* row, int value) {
    if (row == nullptr) {
        return -1;
    }
    // Looks for the first exact match, not the first entry that is large enough: {0, 1, 1, 3}
    // gives 1 for value 1 and -1 for value 2.
    const auto it = std::find(row->Values.begin(), row->Values.end(), value);
    return it == row->Values.end() ? -1 : static_cast<int>(it - row->Values.begin());
}
}  // namespace

int BuildingBalance::GetNeededPrincipalRoomLevelForUnlock(RoomType roomType, int count) const {
    return IndexOfValue(GetConfig(Unlocks, roomType), count);
}

int BuildingBalance::GetNeededPrincipalRoomLevelForCount(RoomType roomType, int count) const {
    return IndexOfValue(GetConfig(Counts, roomType), count);
}

int BuildingBalance::GetMaxCount(RoomType roomType, uint8_t principalLevel) const {
    return GetValue(Counts, roomType, principalLevel);
}
int BuildingBalance::GetPrice(RoomType roomType, uint8_t level) const {
    return GetValue(Prices, roomType, level);
}
int BuildingBalance::GetDuration(RoomType roomType, uint8_t level) const {
    return GetValue(Durations, roomType, level);
}
int BuildingBalance::GetMaxPopulation(RoomType roomType, uint8_t level) const {
    return GetValue(Population, roomType, level);
}

int BuildingBalance::GetCustomValue(RoomType roomType, uint8_t level) const {
    const RoomCustomValues* row = GetConfig(CustomValues, roomType);
    return row != nullptr ? row->GetValue(level) : 0;
}

int BuildingBalance::GetMaxCustomValue(RoomType roomType, uint8_t level) const {
    return GetCustomValue(roomType, level);
}

std::map<int, int> BuildingBalance::GetValuesAtLevels(const std::vector<int32_t>& values) {
    std::map<int, int> levels;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0) {
            levels.emplace(static_cast<int>(i), values[i]);
        }
    }
    return levels;
}

std::map<int, int> BuildingBalance::GetCustomValuesAtLevels(RoomType roomType) const {
    const RoomCustomValues* row = GetConfig(CustomValues, roomType);
    return row != nullptr ? GetValuesAtLevels(row->Values) : std::map<int, int>{};
}

std::map<int, int> BuildingBalance::GetPopulationsAtLevels(RoomType roomType) const {
    const RoomBalanceValues* row = GetConfig(Population, roomType);
    return row != nullptr ? GetValuesAtLevels(row->Values) : std::map<int, int>{};
}

int BuildingBalance::GetNeededLevelForCustomValue(RoomType roomType, int value) const {
    // The map is ordered by level and leaves out zero entries, so the first hit is the lowest
    // level: {0, 5, 0, 8} gives level 3 for value 6 and -1 for value 9.
    for (const auto& [level, custom] : GetCustomValuesAtLevels(roomType)) {
        if (custom >= value) {
            return level;
        }
    }
    return -1;
}

int BuildingBalance::GetOrder(RoomType roomType) const {
    const RoomOrder* row = GetConfig(Order, roomType);
    return row != nullptr ? row->Order : 0;
}

const RoomPurpose* BuildingBalance::GetPurpose(RoomType roomType) const {
    // RoomPurpose calls its key RoomType rather than Type, so the GetConfig template does not fit
    // this table.
    for (const auto& row : Purposes) {
        if (row.RoomType == roomType) {
            return &row;
        }
    }
    return nullptr;
}

const RoomSizes* BuildingBalance::GetSizes(RoomType roomType) const {
    return GetConfig(Sizes, roomType);
}

RoomType BuildingBalance::GetTargetNeedsRoom(UnitParam param) const {
    // The first match wins, so row order decides when two rooms restore the same param.
    for (const auto& row : Purposes) {
        if (row.Restores == param) {
            return row.RoomType;
        }
    }
    return RoomType::None;
}

void BuildingBalance::OnParsed() {
    AllowedToBuildRooms.clear();
    for (const auto& row : Unlocks) {
        // Rows are marked for 11 values, so index 10 is the last one and the whole row is read: a
        // type gets in when its last non-zero unlock is positive.
        if (row.GetMaxValue(10) > 0) {
            AllowedToBuildRooms.push_back(row.Type);
        }
    }
    for (const RoomType once : {RoomType::Entrance, RoomType::PrincipalRoom}) {
        if (auto it = std::find(AllowedToBuildRooms.begin(), AllowedToBuildRooms.end(), once);
            it != AllowedToBuildRooms.end()) {
            AllowedToBuildRooms.erase(it);
        }
    }
    std::erase_if(Purposes, [](const RoomPurpose& row) { return row.Uses == UnitParam::CrafterSkill; });
    std::erase_if(StartRooms, [](const StartRoom& row) {
        return std::none_of(row.RoomTypes.begin(), row.RoomTypes.end(),
                            [](RoomType type) { return type != RoomType::None; });
    });
    // Reverses in place, so a second run over the same rows would bring back their earlier order.
    std::reverse(StartRooms.begin(), StartRooms.end());
}

int BuildingBalanceTools::GetValue(const std::vector<RoomBalanceValues>& valuesList, RoomType roomType, int level) {
    const RoomBalanceValues* row = BuildingBalance::GetConfig(valuesList, roomType);
    if (row == nullptr) {
        return 0;
    }
    // An entry inside the row is returned even when it is 0; only a level outside it takes the
    // fallback. With {0, 10, 20}, level 2 gives 20 directly, level 5 falls back to 20, and level
    // -1 gives 0.
    if (level >= 0 && level < static_cast<int>(row->Values.size())) {
        return row->Values[static_cast<std::size_t>(level)];
    }
    return row->GetMaxValue(level);
}

bool MetaBalanceTools::IsNeedsRoom(RoomType roomType) {
    // The same three types stand in RoomsWithQueues and in the Needs group of GetGroup. No code
    // ties the lists together, so a change to one does not reach the others.
    return roomType == RoomType::Rest || roomType == RoomType::Toilet || roomType == RoomType::Medical;
}

RoomGroup MetaBalanceTools::GetGroup(RoomType roomType) {
    switch (roomType) {
        case RoomType::Entrance:
        case RoomType::Stairs:
        case RoomType::Empty:
            return RoomGroup::Other;
        case RoomType::AbilityTraining:
        case RoomType::CrafterTraining:
        case RoomType::NeedsTraining:
        case RoomType::GoldMineTraining:
        case RoomType::BattleTraining:
            return RoomGroup::Learning;
        case RoomType::Rest:
        case RoomType::Toilet:
        case RoomType::Medical:
            return RoomGroup::Needs;
        default:
            return RoomGroup::None;
    }
}

}  // namespace vh
