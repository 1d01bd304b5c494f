#pragma once

#include <cstdint>
#include <vector>

#include "balance/import/sheet_marks.h"
#include "core/enums/currency_enums.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"

// The rows of the building section, one per room type unless said otherwise.

namespace vh {

/// Values of one room type by level (or by principal's room level).
struct RoomBalanceValues final {
    RoomType Type = RoomType::None;
    std::vector<int32_t> Values;
    VH_FIELDS(RoomBalanceValues, Type, Values);
    VH_FIELD_MARKS(RoomBalanceValues, sheet::SkipPrevious("Type"), sheet::Repeat("Values", 11));

    /// The last non-zero value at or below `toLevel`; 0 and the row's length read the whole row from its end.
    [[nodiscard]] int GetMaxValue(int toLevel) const;
};

struct RoomCustomValues final {
    RoomType Type = RoomType::None;
    RoomCustomValue ValueType = RoomCustomValue::None;
    std::vector<int32_t> Values;
    VH_FIELDS(RoomCustomValues, Type, ValueType, Values);
    VH_FIELD_MARKS(RoomCustomValues, sheet::SkipPrevious("Type"), sheet::Repeat("Values", 11));

    [[nodiscard]] int GetValue(int level) const;
};

struct RoomOrder final {
    RoomType Type = RoomType::None;
    int32_t Order = 0;
    VH_FIELDS(RoomOrder, Type, Order);
    VH_FIELD_MARKS(RoomOrder, sheet::SkipPrevious("Type"));
};

/// What a room type trains, uses or restores, and the currency it yields.
struct RoomPurpose final {
    ::vh::RoomType RoomType = ::vh::RoomType::None;
    UnitParam Trains = UnitParam::None;
    UnitParam Uses = UnitParam::None;
    UnitParam Restores = UnitParam::None;
    CurrencyType Resource = CurrencyType::None;
    VH_FIELDS(RoomPurpose, RoomType, Trains, Uses, Restores, Resource);

    [[nodiscard]] RoomPurposeType PurposeType() const;
    [[nodiscard]] UnitParam PurposeParam() const;
};

struct RoomSizes final {
    RoomType Type = RoomType::None;
    RoomSize MinSize = RoomSize::None;
    RoomSize MaxSize = RoomSize::None;
    VH_FIELDS(RoomSizes, Type, MinSize, MaxSize);
    VH_FIELD_MARKS(RoomSizes, sheet::SkipPrevious("Type"));

    [[nodiscard]] bool IsCorrectSize(RoomSize size) const {
        return ToUnderlying(MinSize) <= ToUnderlying(size) && ToUnderlying(size) <= ToUnderlying(MaxSize);
    }
};

/// The rooms of one floor of a new school, left to right.
struct StartRoom final {
    int32_t Floor = 0;
    std::vector<RoomType> RoomTypes;
    VH_FIELDS(StartRoom, Floor, RoomTypes);
    VH_FIELD_MARKS(StartRoom, sheet::Repeat("RoomTypes", 14));
};

}  // namespace vh
