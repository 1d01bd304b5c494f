#pragma once

#include <cstdint>

#include "balance/building/room_rows.h"

namespace vh {

class RoomModelBase;

/// The balance numbers of one room at its level, rebuilt whenever its level or the balance may have changed.
struct CachedRoomBalance final {
    int32_t MaxCustomValue = 0;
    const RoomPurpose* Purpose = nullptr;
    RoomPurposeType PurposeType = RoomPurposeType::None;
    UnitParam PurposeParam = UnitParam::None;
    float CustomValueTime = 0.0f;
    int32_t TrainingDuration = 0;
    int32_t TrainingExp = 0;

    /// The numbers of `room` at its Level (a room being built counts as level 1).
    static CachedRoomBalance Of(const RoomModelBase& room);
};

}  // namespace vh
