/*
 * Decides which neighbouring rooms may be merged and how each room may be removed, without adding
 * or removing a room itself. Merging compares two rooms and checks their joint width against the
 * balance. Removal marks links on the room's navigation node, asks the path search whether the
 * neighbours still reach each other, and then clears the node's marks. The answers therefore
 * depend on room connections that are up to date when the check starts.
 */
#include "school_model/building/combining_logic.h"

#include "balance/data/game_balance.h"
#include "school_model/building/building_model_base.h"
#include "school_model/navigation/navigation_logic.h"

namespace vh {

bool CombiningLogic::CanCombine(const RoomModelBase* left, const RoomModelBase* right) {
    if (left == nullptr || right == nullptr || left == right || left->Floor() != right->Floor() ||
        left->Type() != right->Type() || left->Level() != right->Level()) {
        return false;
    }
    // Accepts the two rooms in either order: cells 2-3 and 4-5 touch because 4 == 3 + 1, and the
    // second test finds the same pair when swapped.
    const bool touching =
        right->FirstCell() == left->LastCell() + 1 || right->LastCell() + 1 == left->FirstCell();
    if (!touching) {
        return false;
    }
    const BuildingBalance* building = GameBalance::Building();
    const RoomSizes* sizes = building != nullptr ? building->GetSizes(left->Type()) : nullptr;
    // Without a building balance or sizes for the type, nothing can be combined.
    return sizes != nullptr && static_cast<int>(sizes->MaxSize) >= left->Size() + right->Size();
}

// The cell must be the left room's last one; if both lookups return the same room, the overload
// above refuses it.
bool CombiningLogic::CanCombine(BuildingModelBase& building, int floor, int cell) {
    const auto left = building.GetRoom(floor, cell);
    const auto right = building.GetRoom(floor, cell + 1);
    return left != nullptr && right != nullptr && CanCombine(left.get(), right.get());
}

AllCombiningOptions CombiningLogic::GetCombiningOptions(BuildingModelBase& building) {
    AllCombiningOptions options;
    // Read before the floor bounds because MaxCells() ensures the grid first, while MinFloor() and
    // Height() just return their fields.
    const auto& maxCells = building.MaxCells();
    for (int floor = building.MinFloor(); floor < building.MinFloor() + building.Height(); ++floor) {
        // Rows start one below the lowest floor: with a lowest floor of -1, floor -1 is row 1 and
        // floor 2 is row 4.
        const int last = maxCells[static_cast<std::size_t>(building.FloorToMatrixRow(floor))];
        for (int cell = 0; cell <= last;) {
            const auto left = building.GetRoom(floor, cell);
            if (left == nullptr) {
                ++cell;
                continue;
            }
            // Only while the next cell is below the floor's last occupied cell, as the walk has always done.
            const int next = left->LastCell() + 1;
            if (next < last) {
                const auto right = building.GetRoom(floor, next);
                if (right != nullptr && CanCombine(left.get(), right.get())) {
                    options.Add(static_cast<int8_t>(floor), left->LastCell());
                }
            }
            // Jumps over the whole left room, so the right one becomes the next left. Three equal
            // rooms in a row can thus give two offers that share the middle room.
            cell = next;
        }
    }
    return options;
}

// Takes the left room's last cell, as the options are stored; any other cell gives the default
// option.
CombiningOption CombiningLogic::GetCombiningOptionAt(BuildingModelBase& building, int8_t floor, uint8_t cell) {
    return GetCombiningOptions(building).Get(floor, cell);
}

bool DestructionLogic::HasPath(RoomModelBase* from, RoomModelBase* to) {
    return from != nullptr && to != nullptr && !NavigationLogic::GetPath(*from->CreateNode(), *to->CreateNode()).empty();
}

DestructionType DestructionLogic::GetDestructionType(BuildingModelBase& building, const RoomModelBase* room,
                                                     bool updateRoomsConnections) {
    // The entrance at floor 0, cell 0 can be neither destroyed nor replaced; an Entrance room
    // elsewhere goes through the normal checks.
    if (room == nullptr || (room->Type() == RoomType::Entrance && room->Floor() == 0 && room->FirstCell() == 0)) {
        return DestructionType::Denied;
    }
    const auto up = building.GetNextRoom(*room, Direction::Up);
    const auto left = building.GetNextRoom(*room, Direction::Left);
    const auto right = building.GetNextRoom(*room, Direction::Right);
    // A caller that passes false must have brought the connections up to date already, since the
    // path checks below walk them.
    if (updateRoomsConnections) {
        building.UpdateRoomsConnections();
    }
    // The checks change link states on the room's node, which a const room does not allow.
    auto& self = const_cast<RoomModelBase&>(*room);
    if (room->Type() == RoomType::Stairs) {
        const auto down = building.GetNextRoom(*room, Direction::Down);
        if (!CanRemoveStairs(self, left.get(), right.get(), up.get(), down.get())) {
            return DestructionType::Denied;
        }
    }
    // With a room above, the space cannot simply be freed, so the answer falls through to Replace
    // or Denied.
    if (up == nullptr && !building.HasUpRooms(*room)) {
        // With a neighbour on one side at most, there is no left-right passage to cut.
        if (left == nullptr || right == nullptr) {
            return DestructionType::Destroy;
        }
        const auto& node = self.CreateNode();
        // Takes the room out of the path search for one question: can left still reach right by
        // another way? The state must be reset before returning, or later searches would go on
        // avoiding this room.
        node->UpdateAllConnectionsState(true);
        const bool joined = HasPath(left.get(), right.get());
        node->UpdateAllConnectionsState(false);
        if (joined) {
            return DestructionType::Destroy;
        }
    }
    // An Empty room is what a replacement would leave, so replacing one would change nothing.
    return room->Type() == RoomType::Empty ? DestructionType::Denied : DestructionType::Replace;
}

DestructionType DestructionLogic::GetDestructionType(BuildingModelBase& building, int floor, int cell,
                                                     bool updateRoomsConnections) {
    const auto room = building.GetRoom(floor, cell);
    return GetDestructionType(building, room.get(), updateRoomsConnections);
}

AllDestructionOptions DestructionLogic::GetDestructionOptions(BuildingModelBase& building) {
    AllDestructionOptions options;
    // A copy of the list, which keeps the rooms alive and the loop valid while the building is
    // passed on as non-const.
    const auto rooms = building.Rooms();
    for (const auto& room : rooms) {
        const DestructionType type = GetDestructionType(building, room.get(), true);
        if (type != DestructionType::Denied) {
            options.Add(room->Floor(), room->FirstCell(), type);
        }
    }
    return options;
}

// The cell must be the room's first one. A miss gives the default option, whose type is Denied.
DestructionOption DestructionLogic::GetDestructionOptionAt(BuildingModelBase& building, int8_t floor, uint8_t cell) {
    return GetDestructionOptions(building).Get(floor, cell);
}

bool DestructionLogic::CanRemoveStairs(RoomModelBase& stairs, RoomModelBase* left, RoomModelBase* right,
                                       RoomModelBase* up, RoomModelBase* down) {
    // Only stairs directly above or below count as a vertical link; another room type there is
    // treated as no neighbour.
    if (up != nullptr && up->Type() != RoomType::Stairs) {
        up = nullptr;
    }
    if (down != nullptr && down->Type() != RoomType::Stairs) {
        down = nullptr;
    }
    const auto& node = stairs.CreateNode();
    bool answer = true;
    if (up != nullptr) {
        const auto& upNode = up->CreateNode();
        // Blocks the link from both ends, since a search may cross it in either direction. The
        // links to left and right stay open, so only the loss of the climb is tested.
        node->UpdateConnectionsState(true, *upNode);
        upNode->UpdateConnectionsState(true, *node);
        // If left can reach the upper stairs only through this room, removal is refused; a second
        // staircase that joins the two floors keeps the path.
        if (left != nullptr && !HasPath(left, up)) {
            node->UpdateAllConnectionsState(false);
            return false;
        }
        answer = right == nullptr || HasPath(right, up);
    }
    // The upward link is still blocked here, so the last test asks whether the stairs below and
    // above stay joined with both links gone.
    if (down != nullptr && answer) {
        const auto& downNode = down->CreateNode();
        node->UpdateConnectionsState(true, *downNode);
        downNode->UpdateConnectionsState(true, *node);
        answer = (left == nullptr || HasPath(left, down)) && (right == nullptr || HasPath(right, down)) &&
                 (up == nullptr || HasPath(down, up));
    }
    // The early return above does the same reset, and any new exit after the marking needs it too.
    node->UpdateAllConnectionsState(false);
    return answer;
}

}  // namespace vh
