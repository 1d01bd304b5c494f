/*
 * Checks what the building answers from its cell grid and the offers that BuildingLogic derives
 * from it. The first tests ask about floors, neighbours, support and stairs levels, the later ones
 * about where GetBuildingOptions lets a type be built. Small rooms here take two cells, and a
 * position names a room's first cell. Lock reasons and order are filled in by a separate Sort.
 * AllowedBuildingZone is static, so the test that sets it clears it before asking for the full
 * offers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school_model/building/building_logic.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

class BuildingGridTest : public test::SchoolTest {
protected:
    // Gives an empty list both for a type without an offer and for an offer without positions, so
    // a test that must tell them apart has to call Find itself.
    std::vector<RoomPosition> PositionsOf(const AllPossibleRoomsToBuild& offers, RoomType type) {
        const PossibleRoom* offer = offers.Find(type);
        return offer != nullptr ? offer->Positions : std::vector<RoomPosition>{};
    }
};

TEST_F(BuildingGridTest, AnEntranceAloneMakesAOneFloorGrid) {
    const auto entrance = Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    EXPECT_EQ(building.MinFloor(), 0);
    EXPECT_EQ(building.MaxFloor(), 0);
    // Cells count from 0 and the entrance is two wide, so the last one used is 1.
    EXPECT_EQ(building.MaxCell(), 1);
    EXPECT_EQ(building.Height(), 1);
    // One floor yields three rows, so a row is not a floor number. Once floor -1 is added, floor 0
    // lies in row 2; go through FloorToMatrixRow to convert.
    EXPECT_EQ(building.RoomsMatrix().size(), 3u);
    EXPECT_EQ(building.Entrance(), entrance);
    EXPECT_EQ(building.GetRoom(0, 2), nullptr);
    EXPECT_EQ(building.GetRoom(1, 0), nullptr);
    EXPECT_EQ(building.GetNextRoom(*entrance, Direction::Up), nullptr);
    // Left of cell 0 lies outside the building, which gives null just as a free cell does.
    EXPECT_EQ(building.GetNextRoom(*entrance, Direction::Left), nullptr);
    EXPECT_EQ(building.GetNextRoom(*entrance, Direction::Right), nullptr);

    Place(RoomType::Rest, -1, 0, RoomSize::Small);
    EXPECT_EQ(building.MinFloor(), -1);
    EXPECT_EQ(building.FloorToMatrixRow(0), 2);
}

TEST_F(BuildingGridTest, SupportNeedsARoomUnderEveryCell) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Rest, 0, 2, RoomSize::Small);
    Place(RoomType::Rest, 0, 4, RoomSize::Small);
    // Opens a gap at cells 2 and 3 while the rest at 4 stays; the cases below probe its edges.
    building.DestroyRoom(0, 2, true);
    Place(RoomType::Empty, 0, 6, RoomSize::Small);
    struct Case {
        int cell, size, floor;
        bool supported;
    };
    // Cells 4 to 7 are carried by a rest and an empty room, so empty rooms count as support. A
    // room at 3 has one cell over the gap, and one at 6 with width 4 has nothing under 8 and 9, so
    // both fail. Floor 0 and below need nothing underneath, and a width of 0 has no cell that
    // could fail.
    for (const Case& c : {Case{4, 2, 1, true}, Case{4, 4, 1, true}, Case{3, 2, 1, false}, Case{2, 2, 1, false},
                          Case{6, 4, 1, false}, Case{20, 6, 0, true}, Case{20, 6, -1, true}, Case{9, 0, 3, true}}) {
        EXPECT_EQ(building.HasRoomsUnder(c.cell, c.size, c.floor), c.supported) << c.cell << "," << c.size;
    }
}

TEST_F(BuildingGridTest, StairsLevelsFollowTheColumnAndIgnoreARemovedStairs) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto bottom = Place(RoomType::Stairs, 0, 2, RoomSize::Small);
    // The stored level of stairs tells their place in the column: 1 has stairs above only, 2 has
    // them above and below, 3 has none above. Placing another piece therefore rewrites levels
    // already stored.
    EXPECT_EQ(bottom->StoredLevel(), 3);
    const auto middle = Place(RoomType::Stairs, 1, 2, RoomSize::Small);
    EXPECT_EQ(bottom->StoredLevel(), 1);
    EXPECT_EQ(middle->StoredLevel(), 3);
    const auto top = Place(RoomType::Stairs, 2, 2, RoomSize::Small);
    EXPECT_EQ(std::vector<int>({bottom->StoredLevel(), middle->StoredLevel(), top->StoredLevel()}),
              std::vector<int>({1, 2, 3}));

    // The levels are worked out as if the middle were already gone: the column is split, so bottom
    // and top each have no stairs above and both become 3.
    building.DestroyRoom(middle);  // the grid still shows it
    EXPECT_EQ(building.GetRoom(1, 2), middle);
    EXPECT_EQ(bottom->StoredLevel(), 3);
    EXPECT_EQ(top->StoredLevel(), 3);
}

TEST_F(BuildingGridTest, UpAndDownLookOnlyAboveTheFirstCell) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto wide = Place(RoomType::Rest, 0, 2, RoomSize::Large);
    // Stands over cells 6 and 7 of the wide room, which spans 2 to 7. GetNextRoom looks above cell
    // 2 and finds nothing, so HasUpRooms, which covers the width, is the one to ask whether a room
    // carries another.
    Place(RoomType::Rest, 1, 6, RoomSize::Small);
    EXPECT_EQ(building.GetNextRoom(*wide, Direction::Up), nullptr);
    EXPECT_TRUE(building.HasUpRooms(*wide));
    EXPECT_EQ(building.GetNextRoom(*wide, Direction::None), wide);
}

TEST_F(BuildingGridTest, AnEntranceAloneIsOfferedOnlyTheCellAfterIt) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    const auto offers = BuildingLogic::GetBuildingOptions(building);
    for (const PossibleRoom& offer : offers.Rooms) {
        // Stairs are listed but have no position, because there is no column yet to extend.
        if (offer.Type == RoomType::Stairs) {
            EXPECT_TRUE(offer.Positions.empty());
            continue;
        }
        ASSERT_EQ(offer.Positions.size(), 1u) << offer.ToString();
        EXPECT_EQ(offer.Positions[0], (RoomPosition{0, 2, offer.Size})) << offer.ToString();
    }
    // Keeps the loop above honest: it would pass without checking anything if no offers came back.
    EXPECT_NE(offers.Find(RoomType::Rest), nullptr);
    EXPECT_EQ(offers.Find(RoomType::Entrance), nullptr);
}

TEST_F(BuildingGridTest, ARunOfEmptyRoomsIsOfferedAsWideAsItReaches) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    // The run covers cells 10 to 15 and is not joined to the entrance.
    for (const int cell : {10, 12, 14}) {
        Place(RoomType::Empty, 0, cell, RoomSize::Small);
    }
    const auto offers = BuildingLogic::GetBuildingOptions(building);
    const auto cells = [&](RoomType type) {
        std::vector<int> found;
        for (const RoomPosition& position : PositionsOf(offers, type)) {
            found.push_back(position.Cell);
        }
        return found;
    };
    // Cell 2 is the free place after the entrance. Inside the run a start is kept if the width
    // still fits: two cells from 14, four from 12 (12 to 15), six only from 10.
    EXPECT_EQ(cells(RoomType::Rest), std::vector<int>({2, 10, 12, 14}));
    EXPECT_EQ(cells(RoomType::Bank), std::vector<int>({2, 10, 12}));
    EXPECT_EQ(cells(RoomType::Storage), std::vector<int>({2, 10}));
}

TEST_F(BuildingGridTest, TheAllowedZoneKeepsOffersLowAndLeft) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Stairs, 0, 2, RoomSize::Small);
    Place(RoomType::Rest, 0, 4, RoomSize::Small);
    Place(RoomType::Rest, 0, 8, RoomSize::Small);
    // Limits floor and cell together. Of the places found further down without a zone, (1,2) is
    // too high and cells 6 and 10 lie too far right.
    BuildingLogic::AllowedBuildingZone = RoomPosition{0, 5, RoomSize::Small};
    const auto zoned = BuildingLogic::GetBuildingOptions(building);
    for (const PossibleRoom& offer : zoned.Rooms) {
        for (const RoomPosition& position : offer.Positions) {
            EXPECT_EQ(position.Floor, 0) << offer.ToString();
            EXPECT_LE(position.Cell, 5) << offer.ToString();
        }
    }
    BuildingLogic::AllowedBuildingZone.reset();
    const auto all = BuildingLogic::GetBuildingOptions(building);
    EXPECT_EQ(PositionsOf(all, RoomType::Stairs), std::vector<RoomPosition>({{1, 2, RoomSize::Small}}));
    // Between the two rests (offered from both sides, kept once) and after the second.
    EXPECT_EQ(PositionsOf(all, RoomType::Rest), std::vector<RoomPosition>({{0, 6, RoomSize::Small}, {0, 10, RoomSize::Small}}));
}

TEST_F(BuildingGridTest, StairsAreOfferedOnlyOnTheirColumnAndNeverBelowTheGround) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    Place(RoomType::Stairs, 0, 2, RoomSize::Small);
    Place(RoomType::Stairs, 1, 2, RoomSize::Small);
    Place(RoomType::Stairs, 2, 2, RoomSize::Small);
    const auto offers = BuildingLogic::GetBuildingOptions(building);
    // Only the upper end is extended: floor 3 is offered, floor -1 is not.
    EXPECT_EQ(PositionsOf(offers, RoomType::Stairs), std::vector<RoomPosition>({{3, 2, RoomSize::Small}}));
}

TEST_F(BuildingGridTest, LockStateComesFromThePrincipalLevelAndTheCount) {
    Place(RoomType::Entrance, 0, 0, RoomSize::Small);
    auto offers = BuildingLogic::GetBuildingOptions(building);
    // The counts come from this lambda, not from the building, which holds just an entrance. At
    // principal level 1 the single bank is at its limit, a third rest needs level 2, and the
    // toilet is locked although its count is 0.
    offers.Sort(1, [](RoomType type) { return type == RoomType::Bank ? 1 : (type == RoomType::Rest ? 2 : 0); });
    // Offers are looked up after Sort, because it reorders Rooms and fills in the fields checked
    // here.
    const PossibleRoom* bank = offers.Find(RoomType::Bank);
    EXPECT_EQ(bank->Reason, LockReason::MaxCountReached);
    EXPECT_EQ(bank->Order, 1004);
    const PossibleRoom* rest = offers.Find(RoomType::Rest);
    EXPECT_EQ(rest->Reason, LockReason::NeedsPrincipalRoomUpgrade);
    EXPECT_EQ(rest->NeededPrincipalRoomLevel, 2);
    // Lower values come first, so the rest at 201 precedes the bank at 1004.
    EXPECT_EQ(rest->Order, 201);
    const PossibleRoom* toilet = offers.Find(RoomType::Toilet);
    EXPECT_EQ(toilet->Reason, LockReason::IsLocked);
    EXPECT_EQ(toilet->NeededPrincipalRoomLevel, 2);
    EXPECT_TRUE(toilet->IsLocked);
    EXPECT_TRUE(std::ranges::is_sorted(offers.Rooms, {}, &PossibleRoom::Order));
}

}  // namespace
}  // namespace vh
