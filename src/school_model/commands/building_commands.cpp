/*
 * Turns building actions into short byte records, reads them back and replays them on a building.
 * A record opens with the type byte, the shifted floor and the cell, written by
 * BuildingCommandBase, and the derived command appends its own bytes in the order its Deserialize
 * expects. Building and destruction commands tolerate a cut record and keep what was read, while
 * combining throws. Destruction and combining compare themselves with the building's present state
 * before they change it.
 */
#include "school_model/commands/building_commands.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "core/serialization/serialization_error.h"
#include "school_model/building/building_model_base.h"
#include "school_model/building/building_options.h"
#include "school_model/building/combining_logic.h"

namespace vh {

namespace {
/// A combined room's width has no member name of its own, so it prints as its number.
std::string SizeName(RoomSize size) {
    const auto name = EnumName(size);
    return name.empty() ? fmt::to_string(static_cast<int>(size)) : std::string(name);
}

// Shifts the signed floor into 0 to 255, so floor -1 is stored as 127; Deserialize subtracts 128
// again.
uint8_t FloorByte(int8_t floor) { return static_cast<uint8_t>(floor + 128); }

/// Reads one byte of a command record, or notes that the record is cut and answers nothing.
bool NextByte(ByteView bytes, int& position, uint8_t& value) {
    // On failure neither position nor value changes, so the caller's field keeps its earlier
    // content and the returned position shows where reading stopped.
    if (position < 0 || position >= static_cast<int>(bytes.size())) {
        Debug::Log(fmt::format("A command record ends early at {}", position));
        return false;
    }
    value = bytes[static_cast<std::size_t>(position++)];
    return true;
}
}  // namespace

std::string BuildingCommandBase::ToString() const { return fmt::format("Command at ({}, {})", Floor, Cell); }

Bytes BuildingCommandBase::Serialize() { return Bytes{SerializedDataType(), FloorByte(Floor), Cell}; }

int BuildingCommandBase::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    (void)dataVersion;
    // Skips the type byte. The result is pointer + 3 when floor and cell were both read, and less
    // when the record is cut; derived commands rely on that to tell the two apart.
    int position = pointer + 1;
    uint8_t value = 0;
    if (!NextByte(bytes, position, value)) {
        return position;
    }
    Floor = static_cast<int8_t>(value - 128);
    if (!NextByte(bytes, position, Cell)) {
        return position;
    }
    return position;
}

Command_Building::Command_Building(::vh::RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level)
    : BuildingCommandBase(floor, cell), RoomType(type), Size(size), Level(level) {
    // CommandType belongs to CommandBase and so cannot stand in this initializer list; the base
    // constructor has set it to None.
    CommandType = ::vh::CommandType::RoomBuilding;
}

std::string Command_Building::ToString() const {
    return fmt::format("{} {} was built at ({}, {})", SizeName(Size), EnumName(RoomType), Floor, Cell);
}

Bytes Command_Building::Serialize() {
    Bytes bytes = BuildingCommandBase::Serialize();
    bytes.insert(bytes.end(), {static_cast<uint8_t>(RoomType), static_cast<uint8_t>(Size), Level});
    return bytes;
}

int Command_Building::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    int position = BuildingCommandBase::Deserialize(bytes, pointer, dataVersion);
    uint8_t value = 0;
    // Goes on only if the base part was complete; otherwise the room bytes would be looked for at
    // the wrong place.
    if (position != pointer + 3 || !NextByte(bytes, position, value)) {
        return position;
    }
    RoomType = static_cast<::vh::RoomType>(value);
    if (!NextByte(bytes, position, value)) {
        return position;
    }
    Size = static_cast<RoomSize>(value);
    // The result can be ignored because this is the last field: position ends at pointer + 6 for a
    // full record and at pointer + 5 when the level is missing.
    NextByte(bytes, position, Level);
    return position;
}

bool Command_Building::TryApply(BuildingModelBase& building) {
    building.BuildRoom(RoomType, Floor, Cell, Size, Level, false);
    return true;
}

Command_Destruction::Command_Destruction(::vh::RoomType type, ::vh::DestructionType destruction, int8_t floor,
                                         uint8_t cell)
    : BuildingCommandBase(floor, cell), RoomType(type), DestructionType(destruction) {
    CommandType = ::vh::CommandType::RoomDestruction;
}

std::string Command_Destruction::ToString() const {
    // The type's name and "ed": Destroyed, and also Replaceed.
    return fmt::format("{} was {}ed at ({}, {})", EnumName(RoomType), EnumName(DestructionType), Floor, Cell);
}

Bytes Command_Destruction::Serialize() {
    Bytes bytes = BuildingCommandBase::Serialize();
    bytes.insert(bytes.end(), {static_cast<uint8_t>(RoomType), static_cast<uint8_t>(DestructionType)});
    return bytes;
}

int Command_Destruction::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    int position = BuildingCommandBase::Deserialize(bytes, pointer, dataVersion);
    uint8_t value = 0;
    if (position != pointer + 3 || !NextByte(bytes, position, value)) {
        return position;
    }
    RoomType = static_cast<::vh::RoomType>(value);
    if (NextByte(bytes, position, value)) {
        // Passing through int8_t restores negative enum values: -1 is written as 255 and reads
        // back as -1.
        DestructionType = static_cast<::vh::DestructionType>(static_cast<int8_t>(value));
    }
    return position;
}

bool Command_Destruction::CheckCorrect(BuildingModelBase& building) {
    // The building may have changed since the command was recorded, so the room must still be
    // there with the same type, and the destruction type worked out now must equal the recorded
    // one.
    const auto room = building.GetRoom(Floor, Cell);
    return room != nullptr && room->Type() == RoomType &&
           DestructionLogic::GetDestructionType(building, Floor, Cell, true) == DestructionType;
}

bool Command_Destruction::TryApply(BuildingModelBase& building) {
    if (!CheckCorrect(building)) {
        return false;
    }
    building.DestroyRoom(DestructionOption{Floor, Cell, DestructionType}, false);
    return true;
}

Command_Combining::Command_Combining(int8_t floor, uint8_t cell, ::vh::RoomType roomsType, RoomSize newSize)
    : BuildingCommandBase(floor, cell), RoomsType(roomsType), NewSize(newSize) {
    CommandType = ::vh::CommandType::RoomCombining;
}

std::string Command_Combining::ToString() const {
    return fmt::format("Two {} rooms were combined to one {} at ({}, {})", EnumName(RoomsType), SizeName(NewSize),
                       Floor, Cell);
}

Bytes Command_Combining::Serialize() {
    Bytes bytes = BuildingCommandBase::Serialize();
    bytes.insert(bytes.end(), {static_cast<uint8_t>(RoomsType), static_cast<uint8_t>(NewSize)});
    return bytes;
}

int Command_Combining::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    // A cut combining record is not kept half-read: the error goes to the caller.
    if (pointer < 0 || static_cast<std::size_t>(pointer) + 5 > bytes.size()) {
        Debug::Log(fmt::format("A combining command record ends early at {}", pointer));
        throw SerializationError("a combining command record ends early");
    }
    const int position = BuildingCommandBase::Deserialize(bytes, pointer, dataVersion);
    // The length check above ensures that the base read reaches pointer + 3, so both direct
    // accesses stay in bounds.
    RoomsType = static_cast<::vh::RoomType>(bytes[static_cast<std::size_t>(position)]);
    NewSize = static_cast<RoomSize>(bytes[static_cast<std::size_t>(position) + 1]);
    return position + 2;
}

bool Command_Combining::CheckCorrect(BuildingModelBase& building) {
    if (!CombiningLogic::CanCombine(building, Floor, Cell)) {
        return false;
    }
    const auto left = building.GetRoom(Floor, Cell);
    const auto right = building.GetRoom(Floor, Cell + 1);
    if (left == nullptr || right == nullptr || left->Type() != RoomsType) {
        return false;
    }
    // The recorded width must equal the sum of the present ones: two rooms of width 3 match only a
    // NewSize of 6.
    return static_cast<uint8_t>(left->Size() + right->Size()) == static_cast<uint8_t>(NewSize);
}

bool Command_Combining::TryApply(BuildingModelBase& building) {
    if (!CheckCorrect(building)) {
        return false;
    }
    building.CombineRooms(CombiningOption{Floor, Cell}, false);
    return true;
}

}  // namespace vh
