/*
 * Checks how units are saved as binary records, read back and placed in the school again, along
 * with the id limit, shard handling and number conversion of the same classes. A unit first works
 * out its room and queue place, then writes its record; the container puts a count before the
 * records and leaves assault units out. On loading, the container finds rooms through its
 * callbacks and returns units to their jobs and queues. Jobs and queues live outside the
 * container, so two containers over one building share them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "balance/units/unit_prototype.h"
#include "core/serialization/serialization_error.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

// One record used in both directions: the writing test must produce exactly these bytes, and the
// reading tests start from them. A change to the format therefore shows up on both sides.
const Bytes kTrainingUnit = Hex({0x02, 0x37, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x02, 0x01, 0x0E, 0x00, 0x05,
                                 0x07, 0x0C, 0x00, 0x06, 0x01, 0x07, 0x04, 0x08, 0x00, 0x09, 0xFF, 0x0A, 0xFF, 0x03,
                                 0x00, 0x10, 0x01, 0x00, 0x0B, 0x03, 0x06, 0x00, 0x00, 0x40, 0x40, 0x07, 0x00, 0x00,
                                 0xC8, 0x42, 0x12, 0x00, 0x00, 0x80, 0x3F, 0x10, 0x00, 0x11, 0x06, 0x61, 0x00, 0x6E,
                                 0x00, 0x6E, 0x00});

class UnitRecordTest : public test::SchoolTest {
protected:
    UnitRecordTest() {
        Place(RoomType::Entrance, 0, 0, RoomSize::Small);
        // The container has no building of its own and looks rooms up through these two functions.
        // They capture the fixture, and Reload hands them on to the loaded container, which must
        // therefore not be used after the fixture is gone.
        units.SetCallbacks(BaseCallbacks{[this](int floor, int cell) { return building.GetRoom(floor, cell); },
                                         [this](RoomType type) { return building.GetRoomsByType(type); }});
    }

    // Makes a unit that is not yet in any container; a test pushes it into Deserialized when it
    // should be saved. The id goes in as given, so a test must keep its ids distinct.
    std::shared_ptr<MetaUnitModelBase> Unit(uint8_t id) {
        auto unit = std::make_shared<MetaUnitModelBase>();
        unit->SetType(UnitType::Geek).SetClass(UnitClass::Kid).SetGender(UnitGender::Girl);
        unit->SetId(id, false);
        unit->SetPrototypeName("Ann");
        return unit;
    }

    /// Saves the units and reads them into a fresh container over the same building.
    std::unique_ptr<UnitsContainerModelBase> Reload() {
        // Saved first, while the units still hold their jobs and queue places; once those are
        // given up, there would be no places to write.
        const Bytes saved = units.Serialize();
        // The saved units give up their places, as a school that is replaced by its save does.
        for (const auto& unit : units.All()) {
            Jobs()->UnAssign(*unit);
            for (const auto& room : building.Rooms()) {
                // Each unit is taken out of the queue of every room, so the helper needn't know
                // where it was waiting.
                Queue()->OnUnitLeavedQueue(*room, *unit);
            }
        }
        auto loaded = std::make_unique<UnitsContainerModelBase>();
        loaded->SetCallbacks(units.Callbacks());
        // The last argument is the format version; 3 is the one whose flags take four bytes.
        loaded->Deserialize(saved, 0, 3);
        return loaded;
    }

    UnitsContainerModelBase units;
};

TEST_F(UnitRecordTest, AWorkingUnitIsWrittenTagByTag) {
    const auto mine = Place(RoomType::GoldMine, 1, 4, RoomSize::Small);
    auto unit = Unit(7);
    unit->Params[UnitParam::FighterSkill] = 3.0f;
    unit->Params[UnitParam::Health] = 100.0f;
    unit->Params[UnitParam::StarsLevel] = 1.0f;
    Jobs()->Assign(mine, unit, 0);
    unit->SetFlag(UnitFlag::IsOnTrainingNode);
    unit->SetFlag(UnitFlag::DoingEnvironmentAction);
    // Works out the saved room position and queue place from where the unit is now, so it has to
    // come before Serialize.
    unit->PrepareForSerialization();
    EXPECT_EQ(ToHex(unit->Serialize()), ToHex(kTrainingUnit));
}

// Reading returns the number of bytes consumed, here the whole record of 59. The unit is read on
// its own, without a container, so it knows its saved position and job place but isn't put into a
// room.
TEST_F(UnitRecordTest, TheRecordReadsBackAndOlderVersionsReadTwoByteFlags) {
    MetaUnitModelBase unit;
    EXPECT_EQ(unit.Deserialize(kTrainingUnit, 0, 3), 59);
    EXPECT_EQ(unit.UnitType, UnitType::Geek);
    EXPECT_EQ(unit.UnitClass, UnitClass::Kid);
    EXPECT_EQ(unit.UnitGender, UnitGender::Girl);
    EXPECT_EQ(unit.Id, 7);
    // The record keeps floor and cell but no room size, which reads back as None.
    EXPECT_EQ(unit.SavedRoomPos, (RoomPosition{1, 4, RoomSize::None}));
    EXPECT_EQ(unit.JobRoomPlace(), 0);
    // -1 stands for no place in a queue.
    EXPECT_EQ(unit.QueuePlace, -1);
    // Two bits are set, for the two flags that the writing test raises.
    EXPECT_EQ(unit.Flags, static_cast<UnitFlag>(0x11000));
    EXPECT_EQ(unit.GetParamInt(UnitParam::FighterSkill), 3);
    EXPECT_FLOAT_EQ(unit.Params[UnitParam::Health], 100.0f);
    EXPECT_EQ(unit.PrototypeName(), "ann");
    EXPECT_EQ(unit.Prototype(), nullptr);  // no such prototype: the unit still loads

    MetaUnitModelBase old;
    const Bytes version2 = Hex({0x02, 0x06, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x05, 0x09});
    // Passing version 2 makes the reader take two bytes for the flags. With four it would run into
    // the fields that follow, and the id would not come out as 9.
    EXPECT_EQ(old.Deserialize(version2, 0, 2), 10);
    EXPECT_EQ(ToUnderlying(old.Flags), 0x0102);
    EXPECT_EQ(old.Id, 9);
}

// Reading consumes all 20 bytes and still finds id 8, so the skipped fields move the reader by
// their right lengths. The skin hash is not kept and stays at -1.
TEST_F(UnitRecordTest, SkinHashNameAndUnknownTagsAreSkippedByTheirSize) {
    MetaUnitModelBase unit;
    const Bytes record = Hex({0x02, 0x10, 0x00, 0x00, 0x00, 0x0D, 0x01, 0x02, 0x03, 0x04, 0x0F, 0x02, 0x41, 0x00,
                              0x2A, 0x05, 0x05, 0x08, 0x0A, 0x02});
    EXPECT_EQ(unit.Deserialize(record, 0, 3), 20);
    EXPECT_EQ(unit.Id, 8);
    EXPECT_EQ(unit.UnitSkinHash, -1);
    EXPECT_TRUE(unit.CurrentNeeds.empty());
}

// A unit whose outer length can't be right doesn't throw: it stops after five bytes and marks
// itself as cut. The container turns that into a SerializationError.
TEST_F(UnitRecordTest, ARecordPastItsDataOrPointingBackIsNoUnit) {
    for (const Bytes& bad : {Bytes(kTrainingUnit.begin(), kTrainingUnit.begin() + 30),
                             Hex({0x02, 0xF0, 0xFF, 0xFF, 0xFF, 0x00, 0x01})}) {
        MetaUnitModelBase unit;
        EXPECT_EQ(unit.Deserialize(bad, 0, 3), 5);
        EXPECT_TRUE(unit.RecordWasCut());
    }
    // A cut unit, or a count past the records, fails the container rather than loading a smaller school.
    Bytes container = Hex({0x03, 0x01});
    // Announces one unit, whose record lacks its last five bytes.
    container.insert(container.end(), kTrainingUnit.begin(), kTrainingUnit.end() - 5);
    // Announces two units but holds one complete record.
    Bytes short_ = Hex({0x03, 0x02});
    short_.insert(short_.end(), kTrainingUnit.begin(), kTrainingUnit.end());
    for (const Bytes& bad : {container, short_}) {
        UnitsContainerModelBase loaded;
        EXPECT_THROW(loaded.Deserialize(bad, 0, 3), SerializationError);
    }

    MetaUnitModelBase inner;
    const Bytes lying = Hex({0x02, 0x04, 0x00, 0x00, 0x00, 0x0B, 0x09, 0x06});
    // Here the unit itself throws, unlike the two bad records above, which it merely marks as cut.
    EXPECT_THROW(inner.Deserialize(lying, 0, 3), SerializationError);
}

// The assault unit stands between two others, so the test shows both that it is left out and that
// the rest keep their order.
TEST_F(UnitRecordTest, AssaultUnitsAreNeitherWrittenNorCounted) {
    units.Deserialized.push_back(Unit(3));
    auto guest = Unit(4);
    guest->SetFlag(UnitFlag::AssaultTeam);
    units.Deserialized.push_back(guest);
    units.Deserialized.push_back(Unit(5));
    const Bytes saved = units.Serialize();
    // The second byte is the unit count. If it included the guest, the reader would look for a
    // third record and fail.
    EXPECT_EQ(saved[1], 2);
    UnitsContainerModelBase loaded;
    loaded.Deserialize(saved, 0, 3);
    ASSERT_EQ(loaded.All().size(), 2u);
    EXPECT_EQ(loaded.All()[1]->Id, 5);
}

// Ids run from 1 up to but not including MAX_UNITS_RANGE, which makes 249 units. Beyond that, both
// ways of spawning return null and log one error each instead of reusing an id.
TEST_F(UnitRecordTest, ASchoolWithEveryIdTakenSpawnsNoUnitUntilOneLeaves) {
    for (int id = 1; id < UnitsContainerModelBase::MAX_UNITS_RANGE; ++id) {
        units.Deserialized.push_back(Unit(static_cast<uint8_t>(id)));
    }
    ASSERT_EQ(units.All().size(), 249u);
    UnitPrototype prototype;
    prototype.Name = "ann";
    test::LogCapture log;
    EXPECT_EQ(units.SpawnUnit(prototype), nullptr);
    EXPECT_EQ(units.SpawnUnitOld(UnitType::Geek, UnitClass::Kid, UnitGender::Boy, 0), nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 2u);
    EXPECT_EQ(units.All().size(), 249u);

    // Index 99 holds id 100, as ids start at 1. It becomes the only free id, so the next unit must
    // receive it.
    ASSERT_TRUE(units.RemoveUnit(*units.All()[99]));
    const auto spawned = units.SpawnUnit(prototype);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Id, 100);
}

TEST_F(UnitRecordTest, AJobPlaceTheRoomNoLongerHasLeavesTheUnitInItsRoomWithoutAJob) {
    const auto mine = Place(RoomType::GoldMine, 0, 2, RoomSize::Small, 2);  // 3 places
    ASSERT_EQ(Jobs()->GetPlaces(*mine)->size(), 3u);
    // The room's places are 0 to 2, so 3 is the first index past the end, and -7 is a negative
    // value other than the usual -1.
    for (const int8_t place : {int8_t{3}, int8_t{-7}}) {
        MetaUnitModelBase saved;
        saved.Deserialize(kTrainingUnit, 0, 3);
        // Changes a copy of the record so that its saved position points at the mine built above.
        Bytes record = kTrainingUnit;
        record[18] = 0x00;  // floor 0
        record[20] = 0x02;  // cell 2
        record[22] = static_cast<uint8_t>(place);
        Bytes container = Hex({0x03, 0x01});
        container.insert(container.end(), record.begin(), record.end());
        UnitsContainerModelBase loaded;
        loaded.SetCallbacks(units.Callbacks());
        loaded.Deserialize(container, 0, 3);
        ASSERT_EQ(loaded.All().size(), 1u);
        const auto& unit = loaded.All()[0];
        // The saved room still counts, and only the job is dropped: the place is reset to -1 and
        // the room's job list stays empty.
        EXPECT_EQ(unit->CurrentRoom(), mine);
        EXPECT_EQ(unit->JobRoom(), nullptr);
        EXPECT_EQ(unit->JobRoomPlace(), -1);
        EXPECT_TRUE(Jobs()->IsEmptyJobRoom(*mine));
    }
}

// Job place, remaining time and queue order must survive a save. Dragging and Battling belong to a
// running scene and are dropped on loading, while WaitingForExpPickup stays, or the finished
// training would be lost.
TEST_F(UnitRecordTest, LoadingPutsUnitsBackAtTheirPlacesAndClearsSceneFlags) {
    const auto training = Place(RoomType::BattleTraining, 0, 2, RoomSize::Small);
    const auto medical = Place(RoomType::Medical, 0, 4, RoomSize::Small);
    auto trainee = Unit(1);
    Jobs()->Assign(training, trainee, 1);
    trainee->Params[UnitParam::LeftTrainingTime] = 12.5f;
    trainee->SetFlag(UnitFlag::Dragging);
    trainee->SetFlag(UnitFlag::Battling);
    trainee->SetFlag(UnitFlag::WaitingForExpPickup);
    units.Deserialized.push_back(trainee);
    for (uint8_t id = 2; id <= 4; ++id) {
        auto waiting = Unit(id);
        Queue()->TryPlaceInQueue(*medical, waiting);
        units.Deserialized.push_back(waiting);
    }

    // Starts at 1 because index 0 is the trainee, who has a job and isn't queueing.
    for (std::size_t i = 1; i < units.All().size(); ++i) {
        units.All()[i]->SetFlag(UnitFlag::StayingInQueue);
    }
    const auto loaded = Reload();
    ASSERT_EQ(loaded->All().size(), 4u);
    const auto& back = loaded->All()[0];
    EXPECT_EQ(back->JobRoom(), training);
    EXPECT_EQ(back->JobRoomPlace(), 1);
    EXPECT_FLOAT_EQ(back->Params[UnitParam::LeftTrainingTime], 12.5f);
    EXPECT_FALSE(back->HasAnyFlag(UnitFlag::Dragging));
    EXPECT_FALSE(back->HasAnyFlag(UnitFlag::Battling));
    EXPECT_TRUE(back->HasFlag(UnitFlag::WaitingForExpPickup));
    const auto* queue = Queue()->GetQueue(*medical);
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Ids 2, 3 and 4 joined in that order, so queue index i must hold id i + 2.
        EXPECT_EQ((*queue)[i]->Id, i + 2);
    }
}

// Zero time left without a pickup waiting would leave nothing to count down, so loading sets the
// full 60 seconds. A time above zero is kept, as the 12.5 in the test before shows.
TEST_F(UnitRecordTest, AUnitSavedWithNoTrainingTimeLeftStartsAFullCycle) {
    const auto training = Place(RoomType::BattleTraining, 0, 2, RoomSize::Small);
    auto trainee = Unit(1);
    Jobs()->Assign(training, trainee, 0);
    trainee->Params[UnitParam::LeftTrainingTime] = 0.0f;
    units.Deserialized.push_back(trainee);
    const auto loaded = Reload();
    EXPECT_FLOAT_EQ(loaded->All()[0]->Params[UnitParam::LeftTrainingTime], 60.0f);
}

TEST_F(UnitRecordTest, AJoblessUnitIsSavedAtTheEntrance) {
    auto unit = Unit(1);
    units.Deserialized.push_back(unit);
    unit->PrepareForSerialization();
    // A default RoomPosition is floor 0, cell 0, where the fixture places the entrance.
    EXPECT_EQ(unit->SavedRoomPos, RoomPosition{});
    EXPECT_EQ(unit->QueuePlace, -1);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

class UnitShardsTest : public test::SchoolTest {};

// Shards go to the school's own unit of that prototype if there is one, and otherwise to the store
// in GameData. The attacker is first in the list, so a search by prototype alone would wrongly
// pick it.
TEST_F(UnitShardsTest, ShardsSkipAnAssaultAttackerOfTheSamePrototype) {
    Models::Add<GameData>();
    UnitPrototype ann;
    ann.ID = 4;
    ann.Name = "ann";
    UnitsContainerModelBase units;
    auto attacker = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
    attacker->SetPrototypeName("ann");
    attacker->SetFlag(UnitFlag::AssaultTeam);
    units.Deserialized.push_back(attacker);

    const auto stored = units.AddUnitShards(ann, 5);
    // A null unit tells the caller that the shards were stored and not given to a unit.
    EXPECT_EQ(stored.Unit, nullptr);
    EXPECT_EQ(Models::Get<GameData>()->GetUnitShards(ann), 5);
    EXPECT_EQ(attacker->GetParamInt(UnitParam::Shards), 0);
    EXPECT_EQ(stored.AddedShardsCount(), 5);

    auto own = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
    own->SetPrototypeName("ann");
    units.Deserialized.push_back(own);
    const auto added = units.AddUnitShards(ann, 25);
    EXPECT_EQ(added.Unit, own);
    // The unit holds just the 25 new shards; the 5 stored earlier are not added to them.
    EXPECT_EQ(own->GetParamInt(UnitParam::Shards), 25);
    EXPECT_EQ(added.Result, AddShardsResult::ResultType::EnoughForUpgrade);  // 1 star, 20 for the second
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(UnitParams, ValuesNoIntHoldsReadAsTheSmallestInt) {
    MetaUnitModelBase unit;
    unit.Params[UnitParam::FighterSkill] = 2.44e21f;
    unit.Params[UnitParam::Shards] = std::numeric_limits<float>::quiet_NaN();
    unit.Params[UnitParam::StarsLevel] = 2.5f;
    EXPECT_EQ(unit.GetParamInt(UnitParam::FighterSkill), INT32_MIN);
    EXPECT_EQ(unit.GetParamInt(UnitParam::Shards), INT32_MIN);
    EXPECT_EQ(unit.GetParamInt(UnitParam::StarsLevel), 2);
}

}  // namespace
}  // namespace vh
