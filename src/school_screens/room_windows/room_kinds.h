#pragma once

#include "core/enums/room_enums.h"

namespace vh {

/// Rooms whose places teach a skill: their windows count lessons and trainees rather than output or workers.
inline bool IsTrainingRoom(RoomType type) {
    switch (type) {
        case RoomType::AbilityTraining:
        case RoomType::CrafterTraining:
        case RoomType::GoldMineTraining:
        case RoomType::BattleTraining:
        case RoomType::FoodTraining:
            return true;
        default:
            return false;
    }
}

}  // namespace vh
