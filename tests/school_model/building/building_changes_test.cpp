/*
 * Checks how a school changes when rooms are built, combined, destroyed or replayed from a command
 * list. Where events or log bytes are compared, the layout is first placed and ClearEvents wipes
 * its traces, so that what remains comes from the change under test. Three results are looked at:
 * the rooms in the building, the names gathered from the RoomBuilt and RoomDestroyed signals, and
 * the bytes of the flushed command log. The replay test goes the other way, from commands to
 * rooms.
 */
#include <gtest/gtest.h>

#include <vector>

#include "school_model/commands/building_commands.h"
#include "school_model/commands/game_commands_parser.h"
#include "school_model/building/building_options.h"
#include "school_model/building/combining_logic.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

class BuildingChangesTest : public test::SchoolTest {
protected:
    BuildingChangesTest() {
        // The name is taken as text while the signal runs, so the lists stay usable after a room
        // is gone.
        built = building.RoomBuilt.Connect([this](RoomModelBase& room) { builtRooms.push_back(room.ToString()); });
        destroyed =
            building.RoomDestroyed.Connect([this](RoomModelBase& room) { destroyedRooms.push_back(room.ToString()); });
    }

    /// The commands queued since the last flush, flushed.
    Bytes Flush() {
        // LastBlock returns a block that has already been serialized, so the force must come
        // first; without it an older block would be read.
        GameCommands::ForceSerialize();
        return GameCommands::LastBlock();
    }

    // Call this after the layout is placed. The result of Flush is dropped, and the emptied queue
    // makes the next Flush hold only the commands of the tested step.
    void ClearEvents() {
        builtRooms.clear();
        destroyedRooms.clear();
        Flush();
    }

    std::vector<std::string> builtRooms;
    std::vector<std::string> destroyedRooms;
    // The handlers append to the two vectors. Members are destroyed in reverse order, so the
    // connections go before the vectors and must stay declared after them.
    ScopedConnection built;
    ScopedConnection destroyed;
};

TEST_F(BuildingChangesTest, ARoomWithARoomAboveIsReplacedByEmptyRooms) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Stairs, 0, 2, RoomSize::Small);
    Place(RoomType::Storage, 0, 4, RoomSize::Large);
    Place(RoomType::Stairs, 1, 2, RoomSize::Small);
    const auto bank = Place(RoomType::Bank, 1, 4, RoomSize::Large);
    Place(RoomType::Rest, 2, 4, RoomSize::Small);
    ASSERT_EQ(bank->Size(), 6);
    ClearEvents();

    // The rest on floor 2 stands on the bank, so plain removal would leave it without support; the
    // answer is Replace, not Destroy.
    EXPECT_EQ(DestructionLogic::GetDestructionType(building, bank.get(), true), DestructionType::Replace);
    EXPECT_EQ(building.DestroyRoom(DestructionOption{1, 4, DestructionType::Replace}, true), bank);
    EXPECT_EQ(destroyedRooms, std::vector<std::string>({"Bank(1,4)"}));
    // The bank's six cells are refilled by rooms two wide: 6 / 2 = 3 rooms, starting at 4, 6 and
    // 8.
    EXPECT_EQ(builtRooms, std::vector<std::string>({"Empty(1,4)", "Empty(1,6)", "Empty(1,8)"}));
    for (const int cell : {4, 6, 8}) {
        EXPECT_EQ(building.GetRoom(1, cell)->Type(), RoomType::Empty);
    }
    // The whole change is one command: the three empty rooms raise RoomBuilt but add nothing to
    // the log.
    EXPECT_EQ(ToHex(Flush()), "01 01 0B 81 04 0F 01");
}

TEST_F(BuildingChangesTest, TwoTouchingRoomsOfOneLevelCombineIntoOneAtLevelOne) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto left = Place(RoomType::Rest, 0, 2, RoomSize::Small, 3);
    const auto right = Place(RoomType::Rest, 0, 4, RoomSize::Medium, 3);
    // Touches the right rest, which ends at cell 7, but is of another type, so it must not add a
    // second option.
    Place(RoomType::Medical, 0, 8, RoomSize::Small);
    ClearEvents();

    const auto options = CombiningLogic::GetCombiningOptions(building);
    ASSERT_EQ(options.All, std::vector<CombiningOption>({{0, 3}}));
    // The option is keyed by the last cell of the left room, which starts at 2 and is two wide: 2
    // + 2 - 1 = 3.
    const auto [oldLeft, oldRight, combined] = building.CombineRooms(options.Get(0, 3));
    EXPECT_EQ(oldLeft, left);
    EXPECT_EQ(oldRight, right);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->Size(), 6);
    EXPECT_EQ(combined->FirstCell(), 2);
    // Both parts were level 3, yet the joined room starts over at level 1.
    EXPECT_EQ(combined->StoredLevel(), 1);
    EXPECT_EQ(destroyedRooms.size(), 2u);
    // Combining reports the two removed rooms but no new one, so a listener to RoomBuilt alone
    // does not learn of the joined room.
    EXPECT_TRUE(builtRooms.empty());
    EXPECT_EQ(building.GetRoom(0, 5), combined);
    EXPECT_EQ(ToHex(Flush()), "01 01 0C 80 03 09 06");
}

TEST_F(BuildingChangesTest, CombiningNeedsOneTypeOneLevelAndRoomInTheTypesLargestSize) {
    struct Case {
        RoomType leftType;
        uint8_t leftLevel;
        RoomType rightType;
        RoomSize rightSize;
        bool combines;
    };
    // Level 0 goes together with level 1, while 2 against 1 is refused. The last case fails on
    // width: 2 + 4 = 6 is too much for Medical, though two rests may reach 6. Two small toilets
    // already fail at 2 + 2 = 4.
    for (const Case& c : {Case{RoomType::Medical, 1, RoomType::Medical, RoomSize::Small, true},
                          Case{RoomType::Medical, 0, RoomType::Medical, RoomSize::Small, true},
                          Case{RoomType::Medical, 2, RoomType::Medical, RoomSize::Small, false},
                          Case{RoomType::Medical, 1, RoomType::Rest, RoomSize::Small, false},
                          Case{RoomType::Toilet, 1, RoomType::Toilet, RoomSize::Small, false},
                          Case{RoomType::Medical, 1, RoomType::Medical, RoomSize::Medium, false}}) {
        // These rooms are never put into the building, so CanCombine has to judge by the two rooms
        // alone.
        const RoomModelBase left(c.leftType, 0, 2, RoomSize::Small, c.leftLevel);
        const RoomModelBase right(c.rightType, 0, 4, c.rightSize, 1);
        EXPECT_EQ(CombiningLogic::CanCombine(&left, &right), c.combines) << EnumName(c.leftType);
    }
}

TEST_F(BuildingChangesTest, BuildingARoomRemovesTheEmptyRoomsUnderItAndLogsACommand) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Empty, 0, 2, RoomSize::Small);
    // Covers cells 5 and 6, while the rest built below takes cells 2 to 5. Sharing cell 5 is
    // enough for the whole empty room to go.
    Place(RoomType::Empty, 0, 5, RoomSize::Small);
    ClearEvents();
    const auto rest = building.BuildRoom(RoomType::Rest, 0, 2, RoomSize::Medium, 0, true);
    EXPECT_EQ(destroyedRooms, std::vector<std::string>({"Empty(0,2)", "Empty(0,5)"}));
    EXPECT_EQ(building.GetLastRoom(), rest);
    EXPECT_EQ(building.Rooms().size(), 2u);

    building.BuildRoom(RoomType::Rest, -1, 4, RoomSize::Medium, 2, true);
    // Two commands, one for each BuildRoom; the removal of the empty rooms is not logged.
    EXPECT_EQ(ToHex(Flush()), "01 02 0A 80 02 09 04 00 0A 7F 04 09 04 02");
}

TEST_F(BuildingChangesTest, DestructionDependsOnWhatStandsAboveAndBeside) {
    const auto entrance = Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto stairs = Place(RoomType::Stairs, 0, 2, RoomSize::Small);
    // Joins the rest at cell 6 to the stairs and also carries the rest on floor 1, so it is held
    // in place twice.
    const auto link = Place(RoomType::Empty, 0, 4, RoomSize::Small);
    const auto end = Place(RoomType::Rest, 0, 6, RoomSize::Small);
    const auto upper = Place(RoomType::Stairs, 1, 2, RoomSize::Small);
    const auto roomUp = Place(RoomType::Rest, 1, 4, RoomSize::Small);
    struct Case {
        std::shared_ptr<RoomModelBase> room;
        DestructionType type;
    };
    // The rests called end and roomUp are loose ends: nothing stands on them and nothing is
    // reached through them. The upper stairs carry nothing either, but they are the way to roomUp.
    for (const Case& c : {Case{entrance, DestructionType::Denied}, Case{end, DestructionType::Destroy},
                          Case{link, DestructionType::Denied}, Case{roomUp, DestructionType::Destroy},
                          Case{stairs, DestructionType::Denied}, Case{upper, DestructionType::Denied}}) {
        EXPECT_EQ(DestructionLogic::GetDestructionType(building, c.room.get(), true), c.type) << c.room->ToString();
    }
    building.DestroyRoom(1, 4, true);
    // With the room above gone, the link still leads to the rest at cell 6 and stays denied, while
    // the upper stairs have become a loose end.
    EXPECT_EQ(DestructionLogic::GetDestructionType(building, link.get(), true), DestructionType::Denied);
    EXPECT_EQ(DestructionLogic::GetDestructionType(building, upper.get(), true), DestructionType::Destroy);
    const auto options = DestructionLogic::GetDestructionOptions(building);
    EXPECT_FALSE(options.Contains(0, 0));
    EXPECT_EQ(options.Get(0, 6).Type, DestructionType::Destroy);
}

TEST_F(BuildingChangesTest, ReplayingCommandsChecksEachAndGoesOnAfterAFailure) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Rest, 0, 2, RoomSize::Small);
    CommandsContainer commands;
    // Names a bank although cell 2 holds a rest, so this command fails and that rest stays.
    commands.PushCommand(std::make_shared<Command_Destruction>(RoomType::Bank, DestructionType::Destroy, 0, 2));
    commands.PushCommand(std::make_shared<Command_Building>(RoomType::Medical, 0, 4, RoomSize::Small, 1));
    // Checked after the medical room at cell 4 has been built, so the rest now lies between it and
    // the entrance and gives way to an empty room.
    commands.PushCommand(std::make_shared<Command_Destruction>(RoomType::Rest, DestructionType::Replace, 0, 2));
    std::vector<std::pair<std::string, bool>> reported;
    const auto result = GameCommandsParser::ParseCommands(
        &building, &commands, [&](const std::string& text, bool ok) { reported.emplace_back(text, ok); });
    // The optional tells whether a replay took place at all. The bool inside is false once one
    // command has failed, even though the later two succeeded.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, bool>>{{"Bank was Destroyed at (0, 2)", false},
                                                                   {"Small Medical was built at (0, 4)", true},
                                                                   {"Rest was Replaceed at (0, 2)", true}}));
    EXPECT_EQ(building.GetRoom(0, 2)->Type(), RoomType::Empty);
    // The replay uses up the list, the failed command included.
    EXPECT_FALSE(commands.HasCommands());
    EXPECT_FALSE(GameCommands::Commands()->HasCommands());  // a replay logs nothing new
}

}  // namespace
}  // namespace vh
