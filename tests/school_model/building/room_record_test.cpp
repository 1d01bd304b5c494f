/*
 * Checks the saved bytes of rooms and of a whole building, and the countdown that carries a room
 * to its next level. Fixed byte arrays serve both ways: a room built in code must serialize to
 * them, and reading them must give the same room back. Deserialize returns how many bytes it took,
 * which the tests compare with the input. The remaining tests cover cancelling, width fitting and
 * balance lookup.
 */
#include <gtest/gtest.h>

#include "core/serialization/serialization_error.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

class RoomRecordTest : public test::SchoolTest {};

// The 36-byte record of the room that UpgradingRest makes. Change the two together, since they are
// compared byte by byte.
const Bytes kUpgradingRest = Hex({0x01, 0x09, 0x01, 0x09, 0x02, 0x80, 0x03, 0x02, 0x04, 0x03, 0x05, 0x02, 0x09, 0x01,
                                  0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x06,
                                  0x00, 0x00, 0xF0, 0x41, 0x00, 0x00, 0x70, 0x42});
// A room with no countdown running has a shorter record, 22 bytes.
const Bytes kReadyBank = Hex({0x01, 0x07, 0x01, 0x0F, 0x02, 0x81, 0x03, 0x04, 0x04, 0x07, 0x05, 0x02, 0x07, 0x00,
                              0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00});
const Bytes kEntrance = Hex({0x01, 0x07, 0x01, 0x01, 0x02, 0x80, 0x03, 0x00, 0x04, 0x01, 0x05, 0x01, 0x07, 0x00, 0x00,
                             0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00});

std::shared_ptr<RoomModelBase> UpgradingRest() {
    auto room = std::make_shared<RoomModelBase>(RoomType::Rest, 0, 2, RoomSize::Small, 2);
    room->SetFlag(RoomFlag::AnyUnitWasAssigned);
    // The first argument is the time left, the second the full time.
    room->WaitDuration(30.0f, 60.0f);
    return room;
}

TEST_F(RoomRecordTest, RecordsWriteTheirEntriesInTheSavedOrder) {
    EXPECT_EQ(ToHex(UpgradingRest()->Serialize()), ToHex(kUpgradingRest));
    const auto bank = std::make_shared<RoomModelBase>(RoomType::Bank, 1, 4, RoomSize::Medium, 2);
    EXPECT_EQ(ToHex(bank->Serialize()), ToHex(kReadyBank));
}

TEST_F(RoomRecordTest, ARecordReadsBackIntoTheSameRoom) {
    RoomModelBase room;
    EXPECT_EQ(room.Deserialize(kUpgradingRest, 0, 3), static_cast<int>(kUpgradingRest.size()));
    EXPECT_EQ(room.Type(), RoomType::Rest);
    EXPECT_EQ(room.Floor(), 0);
    EXPECT_EQ(room.FirstCell(), 2);
    // First cell 2 plus width 2, minus 1.
    EXPECT_EQ(room.LastCell(), 3);
    EXPECT_EQ(room.StoredLevel(), 2);
    EXPECT_TRUE(room.HasFlag(RoomFlag::AnyUnitWasAssigned));
    EXPECT_FLOAT_EQ(room.UpgradeLeftTime(), 30.0f);
    EXPECT_FLOAT_EQ(room.UpgradeTime(), 60.0f);
    EXPECT_EQ(room.Serialize(), kUpgradingRest);

    RoomModelBase bank;
    bank.Deserialize(kReadyBank, 0, 3);
    EXPECT_EQ(bank.ToString(), "Bank(1,4)");
    EXPECT_TRUE(bank.IsReady());
}

TEST_F(RoomRecordTest, UnknownTagsSkipOneByteAndAnEmptyRecordKeepsTheDefaults) {
    RoomModelBase room;
    // The tag 2A is unknown, so it and the one byte after it are skipped, and the entry behind
    // them still sets the cell to 5. This works only for entries with a single value byte.
    EXPECT_EQ(room.Deserialize(Hex({0x01, 0x03, 0x01, 0x0F, 0x2A, 0x77, 0x03, 0x05}), 0, 3), 8);
    EXPECT_EQ(room.Type(), RoomType::Bank);
    EXPECT_EQ(room.FirstCell(), 5);

    RoomModelBase empty;
    // With no entries two bytes are taken, the third is left unread, and the room stays at level 1
    // and ready.
    EXPECT_EQ(empty.Deserialize(Hex({0x01, 0x00, 0x09}), 0, 3), 2);
    EXPECT_EQ(empty.StoredLevel(), 1);
    EXPECT_TRUE(empty.IsReady());

    RoomModelBase foreign;
    // A first byte of 02 instead of 01 ends the read at once: one byte is taken and nothing is
    // thrown.
    EXPECT_EQ(foreign.Deserialize(Hex({0x02, 0x05}), 0, 3), 1);
}

TEST_F(RoomRecordTest, ARecordCutShortFailsTheRead) {
    // Even a cut six bytes before the end must throw rather than pass as a shorter record.
    for (std::size_t size : {std::size_t{1}, std::size_t{5}, std::size_t{30}}) {
        const Bytes cut(kUpgradingRest.begin(), kUpgradingRest.begin() + static_cast<std::ptrdiff_t>(size));
        RoomModelBase room;
        EXPECT_THROW(room.Deserialize(cut, 0, 3), SerializationError) << size;
    }
}

TEST_F(RoomRecordTest, TheBuildingSavesItsRoomsInOrderAndReadsThemBackUnstepped) {
    building.InitRooms({std::make_shared<RoomModelBase>(RoomType::Entrance, 0, 0, RoomSize::Small, 1),
                        UpgradingRest()});
    // Two leading bytes, then the records in list order with nothing between them.
    Bytes expected = Hex({0x02, 0x02});
    expected.insert(expected.end(), kEntrance.begin(), kEntrance.end());
    expected.insert(expected.end(), kUpgradingRest.begin(), kUpgradingRest.end());
    const Bytes saved = building.Serialize();
    EXPECT_EQ(ToHex(saved), ToHex(expected));

    ResetStaticState();
    // Registered again after the reset and before the second building is read.
    Models::Add<JobRooms>();
    Models::Add<Queues>();
    BuildingModelBase loaded;
    EXPECT_EQ(loaded.Deserialize(saved, 0, 3), static_cast<int>(saved.size()));
    ASSERT_EQ(loaded.Rooms().size(), 2u);
    EXPECT_EQ(loaded.Rooms()[0]->Type(), RoomType::Entrance);
    // Cell 3 is the second cell of the rest, so the read has rebuilt the grid as well as the list.
    EXPECT_EQ(loaded.GetRoom(0, 3), loaded.Rooms()[1]);
    loaded.Update(1.0f);
    // 30 - 1 = 29, so reading took no time off the countdown.
    EXPECT_FLOAT_EQ(loaded.Rooms()[1]->UpgradeLeftTime(), 29.0f);
    EXPECT_EQ(loaded.Serialize().size(), saved.size());
}

TEST_F(RoomRecordTest, ACountdownCompletesByItselfAndRaisesTheLevelOnce) {
    struct Case {
        RoomType type;
        uint8_t level;
        float step;
        uint8_t levelAfter;
    };
    // The steps are far longer than the wait of 30, yet the level rises by one at most. Stairs
    // finish too but keep level 3, because their level comes from the column.
    for (const Case& c : {Case{RoomType::Rest, 0, 1000.0f, 1}, Case{RoomType::Rest, 1, 3600.0f, 2},
                          Case{RoomType::Stairs, 3, 100.0f, 3}}) {
        auto room = Place(c.type, 0, 2, RoomSize::Small, c.level);
        int changes = 0;
        // The signal belongs to the class, not to one room, so the connection is made after Place
        // and lasts for one pass. It is declared after changes and therefore goes before it.
        const ScopedConnection counter = RoomModelBase::StateChanged().Connect([&](RoomModelBase&) { ++changes; });
        room->WaitDuration(std::nullopt, 30.0f);
        room->Update(c.step);
        EXPECT_EQ(room->StoredLevel(), c.levelAfter);
        EXPECT_TRUE(room->IsReady());
        EXPECT_EQ(changes, 2);  // started, then finished
        building.DestroyRoom(room);
        // Destroying by room leaves the grid as it was; this refresh frees the cells for the next
        // case.
        building.UpdateMatrixAndConnections();
    }
}

TEST_F(RoomRecordTest, ARoomBuiltWithNoDurationIsReadyAtOnceWithItsJobPlaces) {
    auto room = Place(RoomType::BattleTraining, 0, 2, RoomSize::Small, 0);
    // A duration of 0 completes inside the call, without any Update, so level 0 is already 1 on
    // the next line.
    room->WaitDuration(std::nullopt, 0.0f);
    EXPECT_EQ(room->StoredLevel(), 1);
    EXPECT_TRUE(room->IsReady());
    ASSERT_NE(Jobs()->GetPlaces(*room), nullptr);
    EXPECT_EQ(Jobs()->GetPlaces(*room)->size(), 2u);
}

TEST_F(RoomRecordTest, WidthsAreFittedIntoTheTypesSizes) {
    // The constructor fits the request to the type: a small bank is widened to 4, large stairs
    // shrink to 2, and a medium rest is kept.
    EXPECT_EQ(RoomModelBase(RoomType::Bank, 0, 2, RoomSize::Small, 1).Size(), 4);
    EXPECT_EQ(RoomModelBase(RoomType::Stairs, 0, 2, RoomSize::Large, 1).Size(), 2);
    EXPECT_EQ(RoomModelBase(RoomType::Rest, 0, 2, RoomSize::Medium, 1).Size(), 4);
}

TEST_F(RoomRecordTest, CancelledUpgradesAreReadyAndNotSavedAsRunning) {
    auto room = Place(RoomType::Rest, 0, 2, RoomSize::Small, 1);
    room->WaitDuration(40.0f, 60.0f);
    room->CancelUpgrade();
    // Cancelling flips the sign, so the 40 left can still be told, while the record falls back to
    // the length without a countdown.
    EXPECT_FLOAT_EQ(room->UpgradeLeftTime(), -40.0f);
    EXPECT_EQ(room->Serialize().size(), 22u);
}

TEST_F(RoomRecordTest, ABalanceValueForARoomReadsItsLevelOrTheNextBelowTheTop) {
    const int top = GameBalance::Building()->GetMaxLevel(RoomType::Rest);
    // Level 2 must lie below the top for the next-level lookup to give 30.
    ASSERT_GE(top, 3);
    // The value at index n is n * 10, so a result names the level it was read from. The row ends
    // at level 11; a higher top would need a longer one.
    const std::vector<RoomBalanceValues> rows{{RoomType::Rest, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}}};
    const RoomModelBase second(RoomType::Rest, 0, 2, RoomSize::Small, 2);
    EXPECT_EQ(BuildingBalanceTools::GetValue(rows, second, false), 20);
    EXPECT_EQ(BuildingBalanceTools::GetValue(rows, second, true), 30);
    const RoomModelBase atTop(RoomType::Rest, 0, 2, RoomSize::Small, static_cast<uint8_t>(top));
    // No level follows the top, so asking for the next one gives the top's own value.
    EXPECT_EQ(BuildingBalanceTools::GetValue(rows, atTop, true), top * 10);
}

}  // namespace
}  // namespace vh
