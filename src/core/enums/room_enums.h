#pragma once

#include <cstdint>

#include "base/reflection.h"

// The room enumerations shared by the school model and the balance. Saves and the command log store these numbers,
// so they are never renumbered.

namespace vh {

/// The kinds of room.
enum class RoomType : uint8_t {
    None = 0,
    Entrance = 1,
    Stairs = 2,
    Empty = 3,
    AbilityTraining = 4,
    CrafterTraining = 5,
    NeedsTraining = 6,
    GoldMineTraining = 7,
    BattleTraining = 8,
    Rest = 9,
    DiningRoom = 10,
    Toilet = 11,
    Medical = 12,
    Portal = 13,
    GoldMine = 14,
    Bank = 15,
    Barracks = 16,
    Missions = 17,
    Storage = 18,
    ItemsCrafting = 19,
    WeaponsCrafting = 20,
    ArmorCrafting = 21,
    JewelryCrafting = 22,
    PrincipalRoom = 23,
    FoodTraining = 24,
    FoodStorage = 25,
};
VH_ENUM(RoomType, None, Entrance, Stairs, Empty, AbilityTraining, CrafterTraining, NeedsTraining, GoldMineTraining,
        BattleTraining, Rest, DiningRoom, Toilet, Medical, Portal, GoldMine, Bank, Barracks, Missions, Storage,
        ItemsCrafting, WeaponsCrafting, ArmorCrafting, JewelryCrafting, PrincipalRoom, FoodTraining, FoodStorage);

/// A room width in cells. A combined room carries the sum of two widths in the same byte, so any byte may occur.
enum class RoomSize : uint8_t { None = 0, Tiny = 1, Small = 2, Medium = 4, Large = 6 };
VH_ENUM(RoomSize, None, Tiny, Small, Medium, Large);

enum class RoomGroup : uint8_t { None = 0, Learning = 1, Needs = 2, Other = 3 };
VH_ENUM(RoomGroup, None, Learning, Needs, Other);

enum class RoomPurposeType : uint8_t { None = 0, Trains = 1, Uses = 2, Restores = 3 };
VH_ENUM(RoomPurposeType, None, Trains, Uses, Restores);

/// What a room type's per-level custom value means.
enum class RoomCustomValue : uint8_t {
    None = 0,
    MaxPop = 1,
    Capacity = 2,
    RestorationTime = 3,
    TrainingCap = 4,
    MissionCount = 5,
    RestoreHP = 6,
};
VH_ENUM(RoomCustomValue, None, MaxPop, Capacity, RestorationTime, TrainingCap, MissionCount, RestoreHP);

/// A room's persistent bit set.
enum class RoomFlag : int32_t { None = 0, AnyUnitWasAssigned = 1 };
VH_ENUM(RoomFlag, None, AnyUnitWasAssigned);

/// A grid step; None is 100, so 4 is no direction.
enum class Direction : uint8_t { Up = 0, Right = 1, Down = 2, Left = 3, None = 100 };
VH_ENUM(Direction, Up, Right, Down, Left, None);

/// The role of a point inside a room on which units stand and walk.
enum class RoomObjectType : uint8_t {
    None = 0,
    Free = 1,
    User = 2,
    Work = 3,
    WorkRest = 4,
    Environment = 5,
    Navigation = 6,
    Door = 7,
    FrontFace = 8,
    QueuePlace = 9,
    UnitSpawn = 10,
    AfterBattle = 11,
    TeacherSpawn = 12,
    AssaultSpawn = 13,
    AssaultSpot = 14,
    OutOfScreen = 15,
};
VH_ENUM(RoomObjectType, None, Free, User, Work, WorkRest, Environment, Navigation, Door, FrontFace, QueuePlace,
        UnitSpawn, AfterBattle, TeacherSpawn, AssaultSpawn, AssaultSpot, OutOfScreen);

enum class DestructionType : int8_t { Denied = 0, Replace = 1, Destroy = 2 };
VH_ENUM(DestructionType, Denied, Replace, Destroy);

/// The marker that opens a saved school record; written as one byte.
enum class MetaDataType : int32_t { None = 0, Room = 1, Unit = 2 };
VH_ENUM(MetaDataType, None, Room, Unit);

}  // namespace vh
