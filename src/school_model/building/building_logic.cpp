/*
 * Scans a building floor by floor and collects, for each room type, the positions where it could
 * go. GetBuildingOptions walks the cells and passes runs of Empty rooms, gaps beside other rooms
 * and stairs to helpers, which write into the result through the static _options pointer. That
 * pointer is set only while a scan runs, so the helpers can't be called outside one and scans must
 * not overlap. Locks, order and affordability are not part of the scan: the caller adds them with
 * Sort and CheckCurrencies on the result. The size groups are filled by the first scan that has
 * balance data and are kept until Reset.
 */
#include "school_model/building/building_logic.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "base/static_reset.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"

namespace vh {

namespace {
// Cells count from 0, so with MAX_RIGHT at 30 the last usable cell is 29.
constexpr int kLastCell = BuildingLogic::MAX_RIGHT - 1;

// Without building balance no type is allowed, so the scan offers no positions.
bool IsAllowedToBuild(RoomType type) {
    const BuildingBalance* building = GameBalance::Building();
    return building != nullptr &&
           std::ranges::find(building->AllowedToBuildRooms, type) != building->AllowedToBuildRooms.end();
}
}  // namespace

std::optional<RoomPosition> BuildingLogic::AllowedBuildingZone;
std::map<RoomSize, std::vector<RoomType>> BuildingLogic::_roomsBySize;
std::vector<RoomSize> BuildingLogic::_roomsSizes;
AllPossibleRoomsToBuild* BuildingLogic::_options = nullptr;

// Price and duration are those of level 1 and the size is the smallest the balance gives; without
// balance data the defaults stay.
PossibleRoom::PossibleRoom(RoomType type) : Type(type) {
    if (const BuildingBalance* building = GameBalance::Building()) {
        if (const RoomSizes* sizes = building->GetSizes(type)) {
            Size = sizes->MinSize;
        }
        Price = building->GetPrice(type, 1);
        Duration = building->GetDuration(type, 1);
    }
    SizeValue = static_cast<int32_t>(Size);
}

void PossibleRoom::AddPosition(int8_t floor, uint8_t cell) {
    // Only the first cell is held against the zone, not the room's far end: with a zone at floor
    // 2, cell 6, a room starting at cell 6 is taken and one starting at cell 7 is dropped.
    if (const auto& zone = BuildingLogic::AllowedBuildingZone; zone && (floor > zone->Floor || cell > zone->Cell)) {
        return;
    }
    // The same spot can be offered from both sides of a gap. With rooms ending at cell 5 and
    // starting at cell 8, a room of width 2 starts at 6 seen from either one.
    const bool known = std::ranges::any_of(
        Positions, [&](const RoomPosition& position) { return position.Floor == floor && position.Cell == cell; });
    if (known) {
        return;
    }
    Positions.push_back(RoomPosition{floor, cell, Size});
    // The floor bounds start at 0, so they take in floor 0 even if no position lies there.
    MinFloor = std::min<int32_t>(MinFloor, floor);
    MaxFloor = std::max<int32_t>(MaxFloor, floor);
    // The last cell covered, not the first: cell 6 with size 4 gives 9.
    MaxCell = std::max<int32_t>(MaxCell, cell + SizeValue - 1);
}

NeededCurrencyResult PossibleRoom::CheckCurrencies(GameData& gameData) {
    CurrencyResult = gameData.GetNeededCurrencyResult(CurrencyType::Soft, Price);
    return CurrencyResult;
}

std::string PossibleRoom::ToString() const {
    return fmt::format("{}({}{})", EnumName(Type), IsLocked ? "Locked, " : "", EnumName(Size));
}

AllPossibleRoomsToBuild::AllPossibleRoomsToBuild() {
    if (const BuildingBalance* building = GameBalance::Building()) {
        for (const RoomType type : building->AllowedToBuildRooms) {
            GetOrCreatePossibleRoomToBuild(type);
        }
    }
}

PossibleRoom& AllPossibleRoomsToBuild::GetOrCreatePossibleRoomToBuild(RoomType roomType) {
    const auto found = std::ranges::find(Rooms, roomType, &PossibleRoom::Type);
    if (found != Rooms.end()) {
        return *found;
    }
    // Growing the vector can move the offers, so a reference returned earlier must not be used
    // after a call that may add a type.
    return Rooms.emplace_back(roomType);
}

void AllPossibleRoomsToBuild::AddOption(int8_t floor, uint8_t cell, uint8_t optionCell, RoomType roomType) {
    (void)optionCell;
    GetOrCreatePossibleRoomToBuild(roomType).AddPosition(floor, cell);
}

const PossibleRoom* AllPossibleRoomsToBuild::Find(RoomType type) const {
    const auto found = std::ranges::find(Rooms, type, &PossibleRoom::Type);
    return found != Rooms.end() ? &*found : nullptr;
}

// Open offers keep the order from the balance, while locked ones are pushed back by the principal
// room level they need. An order of 5 that needs level 3 becomes 5 + 3 * 100 = 305, and a type at
// its final count becomes 1005. Without balance data the offers stay as they are.
AllPossibleRoomsToBuild& AllPossibleRoomsToBuild::Sort(uint8_t principalRoomLevel,
                                                       const std::function<int(RoomType)>& roomsCounter) {
    const BuildingBalance* building = GameBalance::Building();
    if (building == nullptr) {
        return *this;
    }
    for (PossibleRoom& offer : Rooms) {
        const int count = roomsCounter(offer.Type);
        offer.Order = building->GetOrder(offer.Type);
        bool reasonSet = false;
        if (building->GetMaxUnlockedLevel(offer.Type, principalRoomLevel) <= 0) {
            offer.Reason = LockReason::IsLocked;
            offer.NeededPrincipalRoomLevel = building->GetNeededPrincipalRoomLevelForUnlock(offer.Type, 1);
            reasonSet = true;
        } else if (count == building->GetMaxCount(offer.Type, 10)) {
            // This test comes before the one for the current level, since both hold once the final
            // count is reached and a higher principal room would then allow no more. No needed
            // level is set, and the continue skips the level-based offset.
            offer.Reason = LockReason::MaxCountReached;
            offer.IsLocked = true;
            offer.Order += 1000;
            continue;
        } else if (count == building->GetMaxCount(offer.Type, principalRoomLevel)) {
            offer.Reason = LockReason::NeedsPrincipalRoomUpgrade;
            // The level asked for is the one that allows one room more than there are now.
            offer.NeededPrincipalRoomLevel = building->GetNeededPrincipalRoomLevelForCount(offer.Type, count + 1);
            reasonSet = true;
        }
        if (reasonSet) {
            offer.IsLocked = true;
            offer.Order += offer.NeededPrincipalRoomLevel * BuildingLogic::LOCKED_OFFSET;
        }
    }
    // The sort is stable, so offers with equal order keep the sequence in which they were created.
    std::ranges::stable_sort(Rooms, {}, &PossibleRoom::Order);
    return *this;
}

AllPossibleRoomsToBuild& AllPossibleRoomsToBuild::CheckCurrencies(GameData& gameData) {
    for (PossibleRoom& offer : Rooms) {
        offer.CheckCurrencies(gameData);
    }
    return *this;
}

void BuildingLogic::Reset() {
    _roomsBySize.clear();
    _roomsSizes.clear();
    AllowedBuildingZone.reset();
}

// Groups the allowed types by smallest size, once. Without balance data nothing is stored, so a
// later scan tries again.
void BuildingLogic::MakeSizeGroups() {
    const BuildingBalance* building = GameBalance::Building();
    if (!_roomsSizes.empty() || building == nullptr) {
        return;
    }
    for (const RoomType type : building->AllowedToBuildRooms) {
        const RoomSizes* sizes = building->GetSizes(type);
        const RoomSize size = sizes != nullptr ? sizes->MinSize : RoomSize::None;
        auto& group = _roomsBySize[size];
        // An empty group means the size is met for the first time, which keeps each size in the
        // list once.
        if (group.empty()) {
            _roomsSizes.push_back(size);
        }
        if (std::ranges::find(group, type) == group.end()) {
            group.push_back(type);
        }
    }
}

// A building without rooms gets the plain offers with no positions. Otherwise each floor is read
// from cell 0 to its last occupied cell, jumping over whole rooms, and the space beyond that cell
// is handled after the loop.
AllPossibleRoomsToBuild BuildingLogic::GetBuildingOptions(BuildingModelBase& building) {
    AllPossibleRoomsToBuild options;
    if (building.Rooms().empty()) {
        return options;
    }
    MakeSizeGroups();
    _options = &options;
    const auto& maxCells = building.MaxCells();
    for (int floor = building.MinFloor(); floor < building.MinFloor() + building.Height(); ++floor) {
        const auto floorByte = static_cast<int8_t>(floor);
        const RoomModelBase* left = nullptr;
        std::vector<uint8_t> run;  // first cells of a run of Empty rooms
        const int last = maxCells[static_cast<std::size_t>(building.FloorToMatrixRow(floor))];
        for (int cell = 0; cell <= last;) {
            const auto room = building.GetRoom(floor, cell);
            if (room != nullptr && room->Type() == RoomType::Empty) {
                run.push_back(room->FirstCell());
                cell = room->LastCell() + 1;
            } else if (room != nullptr) {
                // A run must be flushed before anything that interrupts it, be it another room or
                // a bare cell, because OfferRun takes its rooms to be adjacent.
                if (!run.empty()) {
                    OfferRun(floorByte, run);
                    run.clear();
                }
                // Empty rooms do not move `left`, so the gap measured here spans them as well as
                // bare cells. Positions that the run has already offered are dropped by
                // AddPosition.
                OfferHole(building, floorByte, left, room.get());
                if (room->Type() == RoomType::Stairs) {
                    OfferStairs(building, *room, true);
                    OfferStairs(building, *room, false);
                }
                left = room.get();
                cell = room->LastCell() + 1;
            } else {
                if (!run.empty()) {
                    OfferRun(floorByte, run);
                    run.clear();
                }
                ++cell;
            }
        }
        // The space to the right of the last room. If the floor holds nothing but Empty rooms,
        // `left` is null and this offers nothing.
        if (last < kLastCell) {
            OfferHole(building, floorByte, left, nullptr);
        }
        if (!run.empty()) {
            OfferRun(floorByte, run);
        }
    }
    // The result is a local, so the pointer must not outlive this call.
    _options = nullptr;
    return options;
}

// Offers each start in the run the widths that still fit, counting two cells for each Empty room.
// With first cells 4, 6 and 8, cell 4 gets widths 2, 4 and 6, cell 6 gets 2 and 4, and cell 8 gets
// only 2.
void BuildingLogic::OfferRun(int8_t floor, const std::vector<uint8_t>& runCells) {
    const int count = static_cast<int>(runCells.size());
    for (int i = 0; i < count; ++i) {
        const int widest = std::min(2 * (count - i), 6);
        for (const int width : {2, 4, 6}) {
            if (width > widest) {
                continue;
            }
            const auto group = _roomsBySize.find(static_cast<RoomSize>(width));
            if (group == _roomsBySize.end()) {
                continue;
            }
            for (const RoomType type : group->second) {
                Offer(floor, runCells[static_cast<std::size_t>(i)], type);
            }
        }
    }
}

void BuildingLogic::OfferHole(BuildingModelBase& building, int8_t floor, const RoomModelBase* left,
                              const RoomModelBase* right) {
    if (left != nullptr && right != nullptr) {
        // Cells strictly between the two: a left room ending at 5 and a right one starting at 10
        // leave 10 - 5 - 1 = 4.
        const int space = right->FirstCell() - left->LastCell() - 1;
        if (space == 0) {
            return;
        }
        OfferNextTo(building, floor, *left, space, true);
        OfferNextTo(building, floor, *right, space, false);
    } else if (left != nullptr) {
        OfferNextTo(building, floor, *left, kLastCell - left->LastCell(), true);
    } else if (right != nullptr) {
        // With no room to the left the gap starts at cell 0, so the right room's first cell is
        // also the gap's width.
        OfferNextTo(building, floor, *right, right->FirstCell(), false);
    }
}

void BuildingLogic::OfferNextTo(BuildingModelBase& building, int8_t floor, const RoomModelBase& room, int space,
                                bool after) {
    if (space <= 0) {
        return;
    }
    for (const RoomSize size : _roomsSizes) {
        const int width = static_cast<int>(size);
        if (width > space) {
            continue;
        }
        // The new room touches `room` on the chosen side. Before a room starting at cell 10, a
        // width of 4 starts at 6 and covers 6 to 9.
        const int start = after ? room.LastCell() + 1 : room.FirstCell() - width;
        // Each cell of the new room needs a room beneath it; HasRoomsUnder waives this on floor 0
        // and lower.
        if (!building.HasRoomsUnder(start, width, floor)) {
            continue;
        }
        for (const RoomType type : _roomsBySize[size]) {
            Offer(floor, static_cast<uint8_t>(start), type);
        }
    }
}

// Offers stairs directly above or below existing ones, on the same first cell, so that the column
// stays unbroken.
void BuildingLogic::OfferStairs(BuildingModelBase& building, const RoomModelBase& stairs, bool above) {
    if (stairs.Floor() == (above ? MAX_TOP : MIN_BOTTOM)) {
        return;
    }
    const int target = stairs.Floor() + (above ? 1 : -1);
    // Past the highest or lowest floor in use there is nothing to collide with, so the occupancy
    // test is skipped.
    const bool atEdge = above ? stairs.Floor() == building.MaxFloor() : stairs.Floor() == building.MinFloor();
    if (!atEdge && (building.HasRoomAt(target, stairs.FirstCell()) || building.HasRoomAt(target, stairs.LastCell()))) {
        return;
    }
    // Stairs are never offered below floor 0, so stairs on floor 0 extend only upwards.
    if (target < 0 || !IsAllowedToBuild(RoomType::Stairs)) {
        return;
    }
    _options->GetOrCreatePossibleRoomToBuild(RoomType::Stairs)
        .AddPosition(static_cast<int8_t>(target), stairs.FirstCell());
}

void BuildingLogic::Offer(int8_t floor, uint8_t cell, RoomType type) {
    // Stairs come only from the stairs step: they must stand on the column of other stairs.
    if (type == RoomType::Stairs || floor < 0 || !IsAllowedToBuild(type)) {
        return;
    }
    // Has to follow the test above, as the lookup would create an offer for a type that is not
    // allowed.
    _options->GetOrCreatePossibleRoomToBuild(type).AddPosition(floor, cell);
}

namespace {

// The initializer exists for its side effect: it registers Reset during static initialization.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BuildingLogic::Reset(); });

}  // namespace

}  // namespace vh
