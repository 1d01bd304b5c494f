#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "school_model/commands/game_commands.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "school_model/building/building_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "support/rules/school_balance.h"

namespace vh::test {

inline Bytes Hex(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) {
        text += fmt::format("{}{:02X}", text.empty() ? "" : " ", byte);
    }
    return text;
}

/// A school with the fixture balance, its job places and queues registered, and the command log started.
class SchoolTest : public ::testing::Test {
protected:
    SchoolTest() {
        ResetStaticState();
        Models::Add<JobRooms>();
        Models::Add<Queues>();
        GameCommands::Init(2.0f);
    }
    ~SchoolTest() override { ResetStaticState(); }

    [[nodiscard]] std::shared_ptr<JobRooms> Jobs() const { return Models::Get<JobRooms>(); }
    [[nodiscard]] std::shared_ptr<Queues> Queue() const { return Models::Get<Queues>(); }

    /// A ready room built straight into the building, as start rooms and replays are.
    std::shared_ptr<RoomModelBase> Place(RoomType type, int floor, int cell, RoomSize size, uint8_t level = 1) {
        return building.BuildRoom(type, static_cast<int8_t>(floor), static_cast<uint8_t>(cell), size, level, false);
    }

    SchoolBalance balance;
    BuildingModelBase building;
};

}  // namespace vh::test
