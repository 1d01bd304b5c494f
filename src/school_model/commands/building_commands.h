/*
 * Declares the building actions that can be printed, stored as bytes, checked against a building
 * and applied to it. A default-constructed command already knows its kind and is filled by
 * Deserialize, while the other constructors take the values of a new action. Commands with a
 * position share floor and cell through BuildingCommandBase.
 */
#pragma once

#include <cstdint>
#include <string>

#include "school_model/commands/command_base.h"
#include "core/enums/room_enums.h"

namespace vh {

/// A command at a building position. The floor is stored as floor + 128.
class BuildingCommandBase : public CommandBase {
public:
    BuildingCommandBase() : CommandBase(::vh::CommandType::None) {}
    BuildingCommandBase(int8_t floor, uint8_t cell) : CommandBase(::vh::CommandType::None), Floor(floor), Cell(cell) {}

    [[nodiscard]] std::string ToString() const override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    // Accepts any building; a command that depends on the building's state has to override this.
    bool CheckCorrect(BuildingModelBase& building) override {
        (void)building;
        return true;
    }
    // Changes nothing by itself and only reports the check, so a command with an effect must
    // override it.
    bool TryApply(BuildingModelBase& building) override { return CheckCorrect(building); }

    int8_t Floor = 0;
    uint8_t Cell = 0;
};

// Marks the start of a game. It has no position, hence the direct base CommandBase, and applying
// it succeeds without touching the building.
class Command_NewGame final : public CommandBase {
public:
    Command_NewGame() : CommandBase(::vh::CommandType::NewGame) {}

    [[nodiscard]] std::string ToString() const override { return "New game started"; }
    bool CheckCorrect(BuildingModelBase& building) override {
        (void)building;
        return true;
    }
    bool TryApply(BuildingModelBase& building) override {
        (void)building;
        return true;
    }
};

// Keeps the inherited CheckCorrect, so it is applied without comparing itself with the building
// first.
class Command_Building final : public BuildingCommandBase {
public:
    Command_Building() { CommandType = ::vh::CommandType::RoomBuilding; }
    // The type needs its ::vh:: prefix because the member RoomType hides the enum's name inside
    // the class.
    Command_Building(::vh::RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level);

    [[nodiscard]] std::string ToString() const override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    bool TryApply(BuildingModelBase& building) override;

    ::vh::RoomType RoomType = ::vh::RoomType::None;
    RoomSize Size = RoomSize::None;
    uint8_t Level = 0;
};

class Command_Destruction final : public BuildingCommandBase {
public:
    Command_Destruction() { CommandType = ::vh::CommandType::RoomDestruction; }
    Command_Destruction(::vh::RoomType type, ::vh::DestructionType destruction, int8_t floor, uint8_t cell);

    [[nodiscard]] std::string ToString() const override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    bool CheckCorrect(BuildingModelBase& building) override;
    bool TryApply(BuildingModelBase& building) override;

    ::vh::RoomType RoomType = ::vh::RoomType::None;
    ::vh::DestructionType DestructionType = ::vh::DestructionType::Denied;
};

class Command_Combining final : public BuildingCommandBase {
public:
    Command_Combining() { CommandType = ::vh::CommandType::RoomCombining; }
    Command_Combining(int8_t floor, uint8_t cell, RoomType roomsType, RoomSize newSize);

    [[nodiscard]] std::string ToString() const override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    bool CheckCorrect(BuildingModelBase& building) override;
    bool TryApply(BuildingModelBase& building) override;

    // The plural member name leaves the enum's name visible, so no prefix is needed here.
    RoomType RoomsType = RoomType::None;
    RoomSize NewSize = RoomSize::None;
};

}  // namespace vh
