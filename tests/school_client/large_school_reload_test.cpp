/*
 * Fills a school with rooms and units, saves it to bytes, wipes the client and static state and
 * reads the bytes into a fresh model. RoomsOf and UnitsOf turn a school into sorted text lines,
 * taken once before the save and once after the read, so the two schools are compared without
 * sharing a pointer. The first pair must be taken before the reset, while the filled school is
 * still the one in play.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "balance/building/building_balance.h"
#include "base/reflection.h"
#include "school_client/building/building_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"
#include "support/rules/large_school.h"
#include "school_client_fixture.h"

namespace vh {
namespace {

using LargeSchoolReload = test::SchoolClientTest;

// Sorting makes the order of rooms irrelevant, while equal lines are kept, so losing one of two
// identical rooms still shows.
std::vector<std::string> RoomsOf(const MetaModel& school) {
    std::vector<std::string> rooms;
    for (const auto& room : school.Building().Rooms()) {
        rooms.push_back(fmt::format("{} size {} lvl {}", room->ToString(), room->Size(), room->Level()));
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// What a reloaded unit is expected to keep: who it is, where it works and what it carries.
std::vector<std::string> UnitsOf(const MetaModel& school) {
    std::vector<std::string> units;
    for (const auto& unit : school.Units().All()) {
        if (unit->HasFlag(UnitFlag::AssaultTeam)) {
            continue;  // a visiting attacker, which no save keeps
        }
        const auto job = unit->JobRoom();
        units.push_back(fmt::format("{} {} {} job={} disabled={} pickup={} mission={}", unit->Id,
                                    unit->PrototypeName(), EnumName(unit->UnitType), job ? job->ToString() : "-",
                                    unit->IsDisabled(), unit->HasFlag(UnitFlag::WaitingForExpPickup),
                                    unit->HasFlag(UnitFlag::OnMission)));
    }
    std::sort(units.begin(), units.end());
    return units;
}

TEST_F(LargeSchoolReload, TheFullestSchoolReadsBackEveryRoomAndEveryUnit) {
    meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
    meta->Start();
    // Only types that the balance gives sizes for can be built; the five named ones are left out
    // whatever the balance says.
    std::vector<RoomType> types;
    for (const RoomType type : EnumValues<RoomType>()) {
        if (type != RoomType::None && type != RoomType::Entrance && type != RoomType::Stairs &&
            type != RoomType::Empty && type != RoomType::Portal && GameBalance::Building()->GetSizes(type) != nullptr) {
            types.push_back(type);
        }
    }
    test::FillLargeSchool(*meta, types, 249, test::ShownPrototypeNames());
    meta->Building().UpdateMatrixAndConnections();
    meta->Data().SetFlag(GameData::Flag::TutorialFinished);
    const auto rooms = RoomsOf(*meta);
    const auto units = UnitsOf(*meta);
    // Without these floors two nearly empty lists would compare equal and prove little.
    ASSERT_GE(rooms.size(), 130u);
    ASSERT_GE(units.size(), 200u);
    const MetaByteSnapshot saved = meta->Serialize();

    ResetSchoolClientState();
    ResetStaticState();
    const auto read = Models::Add<MetaModel>(std::make_shared<MetaModel>());
    read->Deserialize(saved);
    read->Start();  // without a scene: the units keep the rooms they were saved in, with no nodes to walk
    EXPECT_EQ(RoomsOf(*read), rooms);
    EXPECT_EQ(UnitsOf(*read), units);
    // UnitsOf compares prototype names only, so a name that no longer leads to a prototype has to
    // be caught here.
    for (const auto& unit : read->Units().All()) {
        EXPECT_NE(unit->Prototype(), nullptr) << unit->PrototypeName() << ": students the game can draw";
    }
}

}  // namespace
}  // namespace vh
