#pragma once

#include <cstdint>

#include "school_model/building/building_options.h"

namespace vh {

class BuildingModelBase;
class RoomModelBase;

/// Which neighbouring rooms may be merged into one.
class CombiningLogic final {
public:
    CombiningLogic() = delete;

    /// Same floor, type and level (a room being built counts as level 1), touching, and together no wider than
    /// the type's largest size.
    static bool CanCombine(const RoomModelBase* left, const RoomModelBase* right);
    static bool CanCombine(BuildingModelBase& building, int floor, int cell);
    static AllCombiningOptions GetCombiningOptions(BuildingModelBase& building);
    static CombiningOption GetCombiningOptionAt(BuildingModelBase& building, int8_t floor, uint8_t cell);
};

/// How each room may be removed: freed, replaced by Empty rooms, or not at all.
class DestructionLogic final {
public:
    DestructionLogic() = delete;

    static DestructionType GetDestructionType(BuildingModelBase& building, const RoomModelBase* room,
                                              bool updateRoomsConnections);
    static DestructionType GetDestructionType(BuildingModelBase& building, int floor, int cell,
                                              bool updateRoomsConnections);
    static AllDestructionOptions GetDestructionOptions(BuildingModelBase& building);
    static DestructionOption GetDestructionOptionAt(BuildingModelBase& building, int8_t floor, uint8_t cell);
    /// Whether the neighbours of a stairs room stay joined without it.
    static bool CanRemoveStairs(RoomModelBase& stairs, RoomModelBase* left, RoomModelBase* right, RoomModelBase* up,
                                RoomModelBase* down);
    static bool HasPath(RoomModelBase* from, RoomModelBase* to);
};

}  // namespace vh
