#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "balance/building/room_rows.h"
#include "balance/data/parsable.h"

namespace vh {

class RoomModelBase;

/// The building section: per room type, what the principal's room unlocks, counts, prices, durations, places,
/// training, sizes, custom values, menu order and purposes, and the rooms a new school starts with.
class BuildingBalance final : public IParsable {
public:
    static constexpr int LEVELS_COUNT = 11;
    static constexpr uint8_t MIN_LEVEL = 1;
    static const std::vector<RoomType> RoomsWithQueues;
    static const std::vector<RoomType> DontUpgradeRooms;

    std::vector<RoomType> AllowedToBuildRooms;
    std::vector<RoomBalanceValues> Unlocks;
    std::vector<RoomBalanceValues> Counts;
    std::vector<RoomBalanceValues> Prices;
    std::vector<RoomBalanceValues> Durations;
    std::vector<RoomBalanceValues> Population;
    std::vector<RoomBalanceValues> TrainingDuration;
    std::vector<RoomBalanceValues> TrainingExp;
    std::vector<RoomSizes> Sizes;
    std::vector<RoomCustomValues> CustomValues;
    std::vector<RoomOrder> Order;
    std::vector<RoomPurpose> Purposes;
    std::vector<StartRoom> StartRooms;
    VH_FIELDS(BuildingBalance, AllowedToBuildRooms, Unlocks, Counts, Prices, Durations, Population, TrainingDuration,
              TrainingExp, Sizes, CustomValues, Order, Purposes, StartRooms);
    VH_FIELD_MARKS(BuildingBalance, sheet::ConstantsSheet("Constants"));

    template <typename Row>
    static const Row* GetConfig(const std::vector<Row>& rows, RoomType roomType) {
        for (const Row& row : rows) {
            if (row.Type == roomType) {
                return &row;
            }
        }
        return nullptr;
    }
    /// The row's value at `level`; 0 without a row or past its end.
    static int GetValue(const std::vector<RoomBalanceValues>& rows, RoomType roomType, uint8_t level);
    static int GetMaxValue(const std::vector<RoomBalanceValues>& rows, RoomType roomType, int toLevel);

    [[nodiscard]] int GetMaxUnlockedLevel(RoomType roomType, uint8_t principalLevel) const;
    [[nodiscard]] int GetMaxLevel(RoomType roomType) const;
    [[nodiscard]] bool IsLocked(RoomType roomType, uint8_t principalLevel, uint8_t roomLevel) const;
    [[nodiscard]] int GetNeededPrincipalRoomLevelForUnlock(RoomType roomType, int count) const;
    [[nodiscard]] int GetNeededPrincipalRoomLevelForCount(RoomType roomType, int count) const;
    [[nodiscard]] int GetMaxCount(RoomType roomType, uint8_t principalLevel) const;
    [[nodiscard]] int GetPrice(RoomType roomType, uint8_t level) const;
    [[nodiscard]] int GetDuration(RoomType roomType, uint8_t level) const;
    [[nodiscard]] int GetMaxPopulation(RoomType roomType, uint8_t level) const;
    [[nodiscard]] int GetCustomValue(RoomType roomType, uint8_t level) const;
    [[nodiscard]] int GetMaxCustomValue(RoomType roomType, uint8_t level) const;
    [[nodiscard]] std::map<int, int> GetCustomValuesAtLevels(RoomType roomType) const;
    [[nodiscard]] std::map<int, int> GetPopulationsAtLevels(RoomType roomType) const;
    static std::map<int, int> GetValuesAtLevels(const std::vector<int32_t>& values);
    [[nodiscard]] int GetNeededLevelForCustomValue(RoomType roomType, int value) const;
    [[nodiscard]] int GetOrder(RoomType roomType) const;
    [[nodiscard]] const RoomPurpose* GetPurpose(RoomType roomType) const;
    [[nodiscard]] const RoomSizes* GetSizes(RoomType roomType) const;
    [[nodiscard]] RoomType GetTargetNeedsRoom(UnitParam param) const;

    void OnParsed() override;
};

/// Value lookups that answer past the end of a row with its last non-zero value.
class BuildingBalanceTools final {
public:
    BuildingBalanceTools() = delete;
    /// The entry for the room's type at its level, or at the next level when asked and the room is below the
    /// type's top level. Defined with the room model.
    static int GetValue(const std::vector<RoomBalanceValues>& valuesList, const RoomModelBase& room, bool forNextLevel);
    static int GetValue(const std::vector<RoomBalanceValues>& valuesList, RoomType roomType, int level);
};

class MetaBalanceTools final {
public:
    MetaBalanceTools() = delete;
    static bool IsNeedsRoom(RoomType roomType);
    static RoomGroup GetGroup(RoomType roomType);
};

}  // namespace vh
