/*
 * Saves a whole school to a snapshot, loads it into another root and checks what comes through,
 * what is dropped and what is refused. The snapshot holds the building, the units and the player
 * data as byte arrays, and travels as JSON text. In play order a loaded root is deserialized,
 * started and then registered, since lookups through Models reach the registered root. Damaged
 * input must throw SerializationError and leave the present school untouched. The remaining tests
 * cover upgrades, healing, bubbles and the dates by which two saves are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/game_clock.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

/// A school root registered as the game's root is, over the fixture balance on a fixed clock.
class SchoolSnapshotTest : public ::testing::Test {
protected:
    // Static state left by an earlier test is cleared first. The set clock supplies the date
    // written into the snapshot, so it too comes before any save.
    SchoolSnapshotTest() {
        ResetStaticState();
        GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
    }
    ~SchoolSnapshotTest() override { ResetStaticState(); }

    std::shared_ptr<RoomModelBase> Build(RoomType type, int floor, int cell, RoomSize size, uint8_t level = 1) {
        return root->Building().BuildRoom(type, static_cast<int8_t>(floor), static_cast<uint8_t>(cell), size, level,
                                          false);
    }
    // Puts the unit straight into the container's list, skipping whatever hiring would do. The
    // root's callbacks are handed over by hand because nothing else connects the unit to this
    // root.
    std::shared_ptr<MetaUnitModelBase> AddUnit(uint8_t id) {
        auto unit = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
        unit->SetId(id, false);
        unit->SetPrototypeName("ann");
        unit->Callbacks = root->Callbacks();
        root->Units().Deserialized.push_back(unit);
        return unit;
    }

    /// A small school in every state the save must carry.
    void FillSchool() {
        Build(RoomType::Entrance, 0, 0, RoomSize::Small);
        auto rest = Build(RoomType::Rest, 0, 2, RoomSize::Small, 2);
        // The first number is the time left and the second the whole duration; the load test
        // counts on from this 30.
        rest->WaitDuration(30.0f, 60.0f);
        const auto training = Build(RoomType::BattleTraining, 0, 4, RoomSize::Small);
        const auto medical = Build(RoomType::Medical, 0, 6, RoomSize::Small);
        const auto jobs = Models::Get<JobRooms>();
        // One unit is in the middle of its training and the next has none left, because the two
        // come back from a load differently. The flags set here and below describe passing states
        // that a loaded unit must not have.
        auto busy = AddUnit(1);
        jobs->Assign(training, busy, 0);
        busy->Params[UnitParam::LeftTrainingTime] = 12.5f;
        busy->SetFlag(UnitFlag::Dragging);
        auto done = AddUnit(2);
        jobs->Assign(training, done, 1);
        done->Params[UnitParam::LeftTrainingTime] = 0.0f;
        done->SetFlag(UnitFlag::Battling);
        // Both units wait for the same room, so their order in the queue, 3 before 4, is part of
        // what the save has to carry.
        for (const uint8_t id : {3, 4}) {
            auto waiting = AddUnit(id);
            Models::Get<Queues>()->TryPlaceInQueue(*medical, waiting);
            waiting->SetFlag(UnitFlag::Moving);
        }
        AddUnit(5)->SetFlag(UnitFlag::AssaultTeam);
        root->Data().GetCurrencyObj(CurrencyType::Soft).Add(50, CurrencySource::Earned);
    }

    std::shared_ptr<MetaModelBase> root;
    test::SchoolBalance balance;
};

TEST_F(SchoolSnapshotTest, ASchoolSavesToFiveMembersAndLoadsIntoANewRoot) {
    FillSchool();
    const MetaByteSnapshot snapshot = root->Serialize();
    const std::string text = snapshot.ToJson();
    // The ordered JSON type keeps members in the order of the text; the plain one sorts them by
    // name and would hide a change in the written order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) {
        members.push_back(key);
    }
    EXPECT_EQ(members, std::vector<std::string>({"AdditionalInfo", "Building", "Units", "Data", "DateTimeStr"}));
    EXPECT_EQ(json["DateTimeStr"], "01/01/2019 00:00:00");
    // The second byte of the units' bytes is their count: five units stand in the school and four
    // are saved.
    EXPECT_EQ(snapshot.Units[1], 4);  // the assault guest is neither written nor counted

    ResetStaticState();
    // Ten minutes pass before the load, yet the training time left is still 12.5 afterwards:
    // loading alone does not take the time away from it.
    GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1, 0, 10));
    auto loaded = std::make_shared<MetaModelBase>();
    loaded->Deserialize(MetaByteSnapshot::FromJson(text));
    loaded->Start();
    Models::Add<MetaModelBase>(loaded);
    const auto& units = loaded->Units().All();
    ASSERT_EQ(units.size(), 4u);
    EXPECT_FLOAT_EQ(units[0]->Params[UnitParam::LeftTrainingTime], 12.5f);
    // The unit saved with no training time left starts over with 60, while the one in the middle
    // keeps its 12.5.
    EXPECT_FLOAT_EQ(units[1]->Params[UnitParam::LeftTrainingTime], 60.0f);
    for (const auto& unit : units) {
        EXPECT_FALSE(unit->HasAnyFlag(UnitFlag::Dragging));
        EXPECT_FALSE(unit->HasAnyFlag(UnitFlag::Moving));
        EXPECT_FALSE(unit->HasAnyFlag(UnitFlag::Battling));
    }
    const auto medical = loaded->Building().GetRoom(0, 6);
    EXPECT_EQ(Models::Get<Queues>()->GetPlaceInQueue(*medical, *units[2]), 0);
    EXPECT_EQ(Models::Get<Queues>()->GetPlaceInQueue(*medical, *units[3]), 1);
    EXPECT_EQ(loaded->Data().GetCurrency(CurrencyType::Soft), 50);
    // The building bytes are compared before Update runs, since a single step already changes the
    // time left on the rest room.
    EXPECT_EQ(loaded->Serialize().Building, snapshot.Building);

    // One school step: the rest's build counts down once.
    loaded->Update(1.0f);
    EXPECT_FLOAT_EQ(loaded->Building().GetRoom(0, 2)->UpgradeLeftTime(), 29.0f);
}

TEST_F(SchoolSnapshotTest, SavingALoadedSchoolAgainGivesTheSameText) {
    FillSchool();
    const std::string first = root->Serialize().ToJson();
    auto again = std::make_shared<MetaModelBase>();
    // Clearing the registry drops the first school, and the clock is then set to the same date
    // again, because the date is part of the text being compared.
    ResetStaticState();
    GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
    again->Deserialize(MetaByteSnapshot::FromJson(first));
    Models::Add<MetaModelBase>(again);
    const std::string second = again->Serialize().ToJson();
    auto third = std::make_shared<MetaModelBase>();
    third->Deserialize(MetaByteSnapshot::FromJson(second));
    // The second and third texts are compared, not the first. A load may change what it reads, as
    // with the training time that goes from 0 to 60 in the test above; what must hold is that a
    // loaded school saves to a stable text.
    EXPECT_EQ(third->Serialize().ToJson(), second);
}

TEST_F(SchoolSnapshotTest, AStaffedRoomKeepsItsPickupTimeAcrossALoad) {
    root->Data().SetFlag(GameData::Flag::TutorialFinished);  // rooms yield only once the tutorial is over
    Build(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto mine = Build(RoomType::GoldMine, 0, 2, RoomSize::Small);
    Models::Get<JobRooms>()->Assign(mine, AddUnit(1), 0);
    // Runs the mine for five seconds and checks the timer before saving, so that a failure after
    // the load cannot come from a mine that never ran.
    root->Update(5.0f);
    ASSERT_FLOAT_EQ(mine->CustomValueTimer(), 5.0f);
    const std::string text = root->Serialize().ToJson();

    auto loaded = std::make_shared<MetaModelBase>();
    loaded->Deserialize(MetaByteSnapshot::FromJson(text));
    loaded->Start();
    // The first root is still alive here, so the loaded one has to be registered before JobRooms
    // is asked about its rooms.
    Models::Add<MetaModelBase>(loaded);
    const auto back = loaded->Building().GetRoom(0, 2);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(Models::Get<JobRooms>()->GetCurrentUnits(*back).size(), 1u);
    // The unit put back is the room's first again, and the time already run is not lost.
    EXPECT_FLOAT_EQ(back->CustomValueTimer(), 5.0f);
    loaded->Update(1.0f);
    EXPECT_FLOAT_EQ(back->CustomValueTimer(), 6.0f);

    // A unit that arrives in play starts an empty room's timer afresh.
    Models::Get<JobRooms>()->UnAssign(*loaded->Units().All()[0]);
    // Assigning to an empty room sets the timer to 0. A load that put its units back by this same
    // rule would lose the five seconds checked above.
    Models::Get<JobRooms>()->Assign(back, loaded->Units().All()[0], 0);
    EXPECT_FLOAT_EQ(back->CustomValueTimer(), 0.0f);
}

TEST_F(SchoolSnapshotTest, ADamagedSnapshotFailsWholeAndLeavesTheSchoolAsItWas) {
    FillSchool();
    const MetaByteSnapshot good = root->Serialize();
    const auto building = Models::Get<BuildingModelBase>();
    // Copies the good snapshot for each change, so a case carries one kind of damage and cannot be
    // refused because of an earlier one.
    const auto damage = [&](auto change) {
        MetaByteSnapshot bad = good;
        change(bad);
        return bad;
    };
    for (const MetaByteSnapshot& bad :
         {damage([](MetaByteSnapshot& s) { s.Building.clear(); }),
          damage([](MetaByteSnapshot& s) { s.Building[0] = 0x03; }),
          damage([](MetaByteSnapshot& s) { s.Units.clear(); }),
          damage([](MetaByteSnapshot& s) { s.Data.pop_back(); }),
          damage([](MetaByteSnapshot& s) { s.Building.resize(s.Building.size() - 3); }),
          // A save cut at a record boundary: the count promises rooms or units that are not there.
          damage([](MetaByteSnapshot& s) { s.Building = {0x02, 0x03}; }),
          damage([](MetaByteSnapshot& s) { s.Units.resize(2); }),
          // The video ad record near the end of the player data points back before itself.
          damage([](MetaByteSnapshot& s) {
              // The player data ends with the video ad entry, whose length is zero as no ad was
              // watched, and one two-byte entry. The length therefore starts six bytes from the
              // end, with its tag 0x14 just before it.
              const std::size_t at = s.Data.size() - 6;
              // If the end of the record ever changes its form, this stops the lambda before it
              // overwrites the wrong bytes.
              ASSERT_EQ(s.Data[at - 1], 0x14);
              // Four bytes of 0xFF make the length -1.
              std::fill_n(s.Data.begin() + static_cast<std::ptrdiff_t>(at), 4, 0xFF);
          })}) {
        EXPECT_THROW(root->Deserialize(bad), SerializationError);
        // The same building object and all five units, the guest included, must still be there
        // after each failure. This holds only if a snapshot is read to its end before anything of
        // the running school is replaced.
        EXPECT_EQ(Models::Get<BuildingModelBase>(), building);
        EXPECT_EQ(&root->Building(), building.get());
        EXPECT_EQ(root->Units().All().size(), 5u);
    }
    // Covers text that is empty, of the wrong shape or followed by more text, and elements that
    // are not whole numbers from 0 to 255. A fraction, a negative number, 300 or a nested value is
    // refused rather than rounded or cut to a byte.
    for (const char* text : {"", "[]", "{\"Building\":[2,0],\"Units\":[3,0],\"Data\":[300]}",
                             "{\"Building\":\"x\",\"Units\":[3,0],\"Data\":[]}",
                             "{\"Building\":[[2]],\"Units\":[],\"Data\":[]}",
                             "{\"Building\":[2,{\"a\":1}],\"Units\":[],\"Data\":[]}",
                             "{\"Building\":[2.5],\"Units\":[],\"Data\":[]}",
                             "{\"Building\":[-1],\"Units\":[],\"Data\":[]}",
                             "{\"Building\":[2],\"Units\":[],\"Data\":[],\"DateTimeStr\":5}",
                             "{\"Building\":[2],\"Units\":[],\"Data\":[]} x", "5"}) {
        EXPECT_THROW(MetaByteSnapshot::FromJson(text), SerializationError) << text;
    }
}

TEST(MetaByteSnapshotText, TheLastOfARepeatedMemberCountsAndOthersAreSkipped) {
    // The first Building holds 9.5, which would be refused if it counted, so its value may only be
    // judged once it is known to be the last. The Building inside Extra belongs to another object
    // and is ignored, and a null AdditionalInfo reads as empty text.
    const MetaByteSnapshot read = MetaByteSnapshot::FromJson(
        R"({"Building":[9.5],"Extra":{"Building":[7],"x":[[1]]},"Building":[1,255],"Units":[],"Data":[0],)"
        R"("AdditionalInfo":null,"DateTimeStr":"01/02/2019 00:00:00"})");
    EXPECT_EQ(read.Building, (Bytes{1, 255}));
    EXPECT_TRUE(read.Units.empty());
    EXPECT_EQ(read.Data, (Bytes{0}));
    EXPECT_EQ(read.AdditionalInfo, "");
    EXPECT_EQ(read.DateTimeStr, "01/02/2019 00:00:00");

    MetaByteSnapshot written;
    written.AdditionalInfo = "a \"b\"\n\u00e9";
    written.Building = {0, 1, 255};
    written.DateTimeStr = "x";
    EXPECT_EQ(written.ToJson(),
              "{\"AdditionalInfo\":\"a \\\"b\\\"\\n\u00e9\",\"Building\":[0,1,255],\"Units\":[],\"Data\":[],"
              "\"DateTimeStr\":\"x\"}");
    EXPECT_EQ(MetaByteSnapshot::FromJson(written.ToJson()).AdditionalInfo, written.AdditionalInfo);
}

TEST_F(SchoolSnapshotTest, AnUpgradeIsPaidOnlyWhenTheRoomTakesIt) {
    const auto rest = Build(RoomType::Rest, 0, 2, RoomSize::Small);
    root->Data().GetCurrencyObj(CurrencyType::Soft).Add(1000, CurrencySource::Earned);
    const PossibleRoomUpgrade offer(rest, 1);
    ASSERT_TRUE(offer.Allowed);
    EXPECT_TRUE(root->UpgradeRoom(offer, CurrencyType::Soft));
    // The same offer is used again after the room has taken it. The call must fail before any
    // payment, so the price is gone from the 1000 soft once.
    EXPECT_FALSE(root->UpgradeRoom(offer, CurrencyType::Soft));
    EXPECT_EQ(root->Data().GetCurrency(CurrencyType::Soft), 1000 - offer.SoftPrice);
}

TEST_F(SchoolSnapshotTest, DatesAreWrittenTheSameWayInEveryLocale) {
    const DateTime date = DateTime::FromCivil(2026, 12, 18, 7, 5, 9);
    EXPECT_EQ(MetaByteSnapshot::FormatDate(date), "12/18/2026 07:05:09");
    EXPECT_EQ(MetaByteSnapshot::ParseDate("12/18/2026 07:05:09"), date);
    // Parsing gives an empty result for another layout and for a day that does not exist, such as
    // 30 February, rather than moving it into March.
    EXPECT_FALSE(MetaByteSnapshot::ParseDate("18.12.2026 07:05:09").has_value());
    EXPECT_FALSE(MetaByteSnapshot::ParseDate("02/30/2026 07:05:09").has_value());
}

TEST_F(SchoolSnapshotTest, YearsOfBubbleTimeEndAtOnce) {
    FillSchool();
    // 1 << 30 seconds are about 34 years in one step, so working through the bubbles one by one
    // would take far too long. The number is a power of two and converts to float exactly.
    root->Update(static_cast<float>(1 << 30), false);
    int showing = 0;
    for (const auto& unit : root->Units().All()) {
        showing += unit->HasFlag(UnitFlag::ShowingEmotion) ? 1 : 0;
    }
    EXPECT_EQ(showing, 3);  // MaxBubblesOnScreen
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST_F(SchoolSnapshotTest, AnAidKitHealsAUnitFullyAndNoneHealsNothing) {
    auto unit = AddUnit(1);
    unit->Params[UnitParam::Health] = 10.0f;
    unit->SetFlag(UnitFlag::Disabled);
    // Without a kit the call fails and must leave both the health and the Disabled flag alone;
    // with one it spends the kit, fills the health and clears the flag together.
    EXPECT_FALSE(root->TryHealUnit(*unit));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 10.0f);
    EXPECT_TRUE(unit->HasFlag(UnitFlag::Disabled));

    root->Data().GetCurrencyObj(CurrencyType::AidKit).Add(1, CurrencySource::Earned);
    EXPECT_TRUE(root->TryHealUnit(*unit));
    EXPECT_EQ(root->Data().GetCurrency(CurrencyType::AidKit), 0);
    // The full health comes from the battle balance, so it can only be compared when one is
    // loaded.
    if (const BattleBalance* battle = GameBalance::Battle()) {
        EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], battle->GetHealthValue(*unit));
    }
    EXPECT_FALSE(unit->HasFlag(UnitFlag::Disabled));
}

// A save records the clock's time as it is written.
TEST_F(SchoolSnapshotTest, TwoSavesCompareByTheirSaveDatesInMinutes) {
    // A default DateTime stands for a save without a usable date. Comparing with it gives 0, the
    // same answer as for a null pointer, instead of a huge number of minutes.
    GameClock::SetFixed(DateTime{});
    const MetaByteSnapshot unset = root->Serialize();
    GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
    const MetaByteSnapshot older = root->Serialize();
    GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1, 1, 30));
    const MetaByteSnapshot newer = root->Serialize();
    // The clock is released before the comparisons, so the results can only come from the dates
    // stored in the snapshots.
    GameClock::Reset();
    EXPECT_FLOAT_EQ(newer.CompareDate(&unset), 0.0f);
    // The result is this save's date minus the other's, in minutes: 01:30 against 00:00 gives 90,
    // and the reverse gives -90.
    EXPECT_FLOAT_EQ(newer.CompareDate(&older), 90.0f);
    EXPECT_FLOAT_EQ(older.CompareDate(&newer), -90.0f);
    EXPECT_FLOAT_EQ(newer.CompareDate(nullptr), 0.0f);
}

}  // namespace
}  // namespace vh
