#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/enums/room_enums.h"

namespace vh {

class RoomModelBase;

/// The room lookups that the school root hands to the building, the units container and every unit.
struct BaseCallbacks final {
    std::function<std::shared_ptr<RoomModelBase>(int floor, int cell)> GetRoom;
    std::function<std::vector<std::shared_ptr<RoomModelBase>>(RoomType type)> GetRoomsByType;
};

}  // namespace vh
