/*
 * Checks the static command log: PushCommand queues commands, a timed Update or ForceSerialize
 * turns them into one byte block, and CommandsContainer reads such a block back. Init must run
 * before anything is queued. The state outlives a single test, so the fixture resets it on both
 * sides. The last tests cover the texts of commands and a replay with nothing to do.
 */
#include <gtest/gtest.h>

#include "school_model/commands/building_commands.h"
#include "school_model/commands/game_commands.h"
#include "school_model/commands/game_commands_parser.h"
#include "core/framework/static_state.h"
#include "core/serialization/serialization_error.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

class GameCommandsTest : public ::testing::Test {
protected:
    GameCommandsTest() { ResetStaticState(); }
    ~GameCommandsTest() override { ResetStaticState(); }
};

std::shared_ptr<Command_Building> BuiltBelowGround() {
    return std::make_shared<Command_Building>(RoomType::Rest, -1, 4, RoomSize::Medium, 2);
}

TEST_F(GameCommandsTest, ANewGameFlushesAloneAndLaterCommandsFlushTogether) {
    GameCommands::Init(2.0f);
    GameCommands::PushCommand(BuiltBelowGround());
    // Discards the building command queued before it and serializes at once, so the block holds
    // the new game alone.
    GameCommands::StartNewAndPush(std::make_shared<Command_NewGame>());
    EXPECT_EQ(ToHex(GameCommands::LastBlock()), "01 01 01");
    EXPECT_FALSE(GameCommands::Commands()->HasCommands());

    GameCommands::PushCommand(std::make_shared<Command_NewGame>());
    GameCommands::PushCommand(BuiltBelowGround());
    GameCommands::ForceSerialize();
    // Both commands share one block; its second byte is 02 here and 01 above, in step with the
    // number of commands.
    EXPECT_EQ(ToHex(GameCommands::LastBlock()), "01 02 01 0A 7F 04 09 04 02");
}

TEST_F(GameCommandsTest, AQuietQueueFlushesTheNextCommandAtOnceThenWaitsTheDelay) {
    GameCommands::Init(2.0f);
    // 600 frames of 1/60 second make 10 seconds, which takes the delay from 2 to about -8.
    for (int frame = 0; frame < 600; ++frame) {
        GameCommands::Update(1.0f / 60.0f, 2.0f);
    }
    EXPECT_LT(GameCommands::LeftDelay(), -7.0f);  // it kept falling while nothing was queued
    GameCommands::PushCommand(BuiltBelowGround());
    // The delay ran out long ago, so a single frame is enough to flush.
    GameCommands::Update(1.0f / 60.0f, 2.0f);
    EXPECT_FALSE(GameCommands::Commands()->HasCommands());

    GameCommands::PushCommand(std::make_shared<Command_NewGame>());
    int frames = 0;
    // The flush set the delay back to 2, and 20 steps of 0.1 use it up. The bound of 1000 ends the
    // loop if the queue never empties.
    while (GameCommands::Commands()->HasCommands() && frames < 1000) {
        GameCommands::Update(0.1f, 2.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
}

TEST_F(GameCommandsTest, CommandsBeforeInitAreDropped) {
    // Ignored without a failure, as there is no queue yet to hold it.
    GameCommands::PushCommand(BuiltBelowGround());
    EXPECT_EQ(GameCommands::Commands(), nullptr);
    GameCommands::Init(2.0f);
    GameCommands::PushCommand(nullptr);
    EXPECT_FALSE(GameCommands::Commands()->HasCommands());
}

TEST_F(GameCommandsTest, ABlockReadsBackAndCutRecordsKeepWhatTheyRead) {
    CommandsContainer container;
    // Commands of different lengths follow one another without separators, so each must read
    // exactly its own bytes for the next to be recognised.
    const Bytes block = Hex({0x01, 0x03, 0x01, 0x0A, 0x7F, 0x04, 0x09, 0x04, 0x02, 0x0B, 0x81, 0x04, 0x0F, 0x01});
    container.Deserialize(block, 0, 3);
    ASSERT_EQ(container.Deserialized.size(), 3u);
    EXPECT_EQ(container.Deserialized[0]->ToString(), "New game started");
    EXPECT_EQ(container.Deserialized[1]->ToString(), "Medium Rest was built at (-1, 4)");
    EXPECT_EQ(container.Deserialized[2]->ToString(), "Bank was Replaceed at (1, 4)");

    CommandsContainer cut;
    // The record ends before the size: floor, cell and type are kept, the size stays None and
    // nothing is thrown. The cut combining record further down does throw, so the outcome depends
    // on the kind of command.
    cut.Deserialize(Hex({0x01, 0x01, 0x0A, 0x7F, 0x04, 0x09}), 0, 3);
    ASSERT_EQ(cut.Deserialized.size(), 1u);
    // The cast is valid only because the one command in the block is a building command.
    const auto& building = static_cast<const Command_Building&>(*cut.Deserialized[0]);
    EXPECT_EQ(building.RoomType, RoomType::Rest);
    EXPECT_EQ(building.Floor, -1);
    EXPECT_EQ(building.Size, RoomSize::None);

    CommandsContainer combining;
    EXPECT_THROW(combining.Deserialize(Hex({0x01, 0x01, 0x0C, 0x80, 0x03, 0x09}), 0, 3), SerializationError);
}

TEST_F(GameCommandsTest, TextsNameWhatChanged) {
    // The sizes have no name for 8, so the number itself is printed.
    EXPECT_EQ(Command_Combining(0, 3, RoomType::Rest, static_cast<RoomSize>(8)).ToString(),
              "Two Rest rooms were combined to one 8 at (0, 3)");
    EXPECT_EQ(Command_Destruction(RoomType::Bank, DestructionType::Destroy, 1, 4).ToString(),
              "Bank was Destroyed at (1, 4)");
    EXPECT_EQ(Command_NewGame().ToString(), "New game started");
}

TEST_F(GameCommandsTest, ReplayingNothingReportsWhy) {
    CommandsContainer commands;
    std::string reported;
    BuildingModelBase building;
    // An empty optional means that nothing was replayed, unlike the false returned when a command
    // fails. The callback receives the reason.
    EXPECT_FALSE(GameCommandsParser::ParseCommands(&building, &commands, [&](const std::string& text, bool) {
                     reported = text;
                 }).has_value());
    EXPECT_EQ(reported, "GameCommandsParser: no commands");
    // A null building is turned down in the same way, and the callback may be left out.
    EXPECT_FALSE(GameCommandsParser::ParseCommands(nullptr, &commands).has_value());
}

}  // namespace
}  // namespace vh
