/*
 * Holds the school's rooms and keeps three things derived from them: the extents, a grid of floors
 * by cells for lookups, and the links between the rooms' path nodes. The list Deserialized is the
 * source, and UpdateMatrixAndConnections derives the rest from it. Adding a room rebuilds the grid
 * at once, while removing one leaves it stale until the caller rebuilds it, and the removal code
 * depends on that. Rooms are also registered with and removed from Queues and JobRooms where those
 * models exist. Building, removing and combining can push a command that records the change.
 */
#include "school_model/building/building_model_base.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "school_model/commands/building_commands.h"
#include "school_model/commands/game_commands.h"
#include "core/framework/models.h"
#include "core/serialization/game_serializer.h"
#include "school_model/building/building_options.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"

namespace vh {

BuildingModelBase::BuildingModelBase() {
    // The factory holds this, so a copy of the map in another building would still make its rooms
    // through this one.
    _dataTypes.emplace(static_cast<uint8_t>(MetaDataType::Room), [this] { return NewRoom(); });
}

// The list must not change while this loop runs: a room's Start that added or removed rooms would
// invalidate the iteration. The same goes for End.
void BuildingModelBase::Start() {
    for (const RoomPtr& room : Deserialized) {
        room->Start();
    }
}

void BuildingModelBase::End() {
    for (const RoomPtr& room : Deserialized) {
        room->End();
    }
}

void BuildingModelBase::Update(float deltaTime) {
    // By index: a room added during the step is stepped in the same step.
    for (std::size_t i = 0; i < Deserialized.size(); ++i) {
        // A copy, not a reference: the step may grow the list and move its elements, or drop the
        // room from it.
        const RoomPtr room = Deserialized[i];
        room->Update(deltaTime);
    }
}

uint8_t BuildingModelBase::SerializedDataType() const { return static_cast<uint8_t>(DataContainerType::Building); }

Bytes BuildingModelBase::Serialize() { return GameSerializer::SerializeContainer(*this); }

int BuildingModelBase::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    return GameSerializer::DeserializeContainer(*this, bytes, pointer, dataVersion);
}

void BuildingModelBase::PrepareForSerialization() {
    for (const RoomPtr& room : Deserialized) {
        room->PrepareForSerialization();
    }
}

// The order matters: unknown rooms are replaced before the grid is built, so it shows the
// replacements, and the grid is built before the loop, where the stairs look up their neighbours.
void BuildingModelBase::OnDeserialized() {
    ReplaceUnknownRooms();
    UpdateMatrixAndConnections();
    const auto queues = Models::Get<Queues>();
    const auto jobs = Models::Get<JobRooms>();
    for (const RoomPtr& room : Deserialized) {
        room->OnDeserialized();
        CheckStairsLevel(room);
        if (queues != nullptr) {
            queues->RegisterRoom(room);
        }
        if (jobs != nullptr) {
            jobs->RegisterRoom(*room);
        }
    }
}

// A room is known when the balance has sizes for it. Without balance data each room counts as
// known, so a load without it does not turn the school into empty rooms.
bool BuildingModelBase::KnowsRoom(const RoomModelBase& room) const {
    const BuildingBalance* building = GameBalance::Building();
    return building == nullptr || building->GetSizes(room.Type()) != nullptr;
}

void BuildingModelBase::ReplaceUnknownRooms() {
    // The loop walks a copy because it erases from and appends to the real list.
    const std::vector<RoomPtr> loaded = Deserialized;
    for (const RoomPtr& room : loaded) {
        if (room == nullptr || room->Type() == RoomType::Empty || KnowsRoom(*room)) {
            continue;
        }
        Debug::LogError(fmt::format("The saved {} room on floor {} at cells {}-{} is unknown: empty rooms take its place",
                                    EnumName(room->Type()), int{room->Floor()}, int{room->FirstCell()},
                                    int{room->LastCell()}));
        std::erase(Deserialized, room);
        const int width = static_cast<int>(RoomSize::Small);
        // Only whole small rooms are placed. With a width of 2, a room on cells 4 to 9 is replaced
        // by rooms at 4, 6 and 8; on cells 4 to 8 there would be two, and cell 8 would stay bare.
        for (int cell = room->FirstCell(); cell + width - 1 <= room->LastCell(); cell += width) {
            RoomPtr empty = NewRoom();
            empty->Init(RoomType::Empty, room->Floor(), static_cast<uint8_t>(cell), RoomSize::Small, 1);
            // Added straight to the list instead of through AddRoom, as OnDeserialized builds the
            // grid and registers the rooms right after this.
            Deserialized.push_back(std::move(empty));
        }
    }
}

// Clears Empty rooms from the space, starts and lists the room, registers it, and rebuilds the
// grid last so that it shows both the removals and the new room. A null room is ignored and null
// returned.
BuildingModelBase::RoomPtr BuildingModelBase::AddRoom(RoomPtr room) {
    if (room == nullptr) {
        return nullptr;
    }
    // The height is 0 until the first grid is built; before that there is nothing to look up.
    if (_height > 0) {
        RemovePreviousEmptyRoomsUnder(*room);
    }
    room->Start();
    Deserialized.push_back(room);
    room->UpdateCachedData();
    if (const auto queues = Models::Get<Queues>()) {
        queues->RegisterRoom(room);
    }
    if (const auto jobs = Models::Get<JobRooms>()) {
        jobs->RegisterRoom(*room);
    }
    UpdateMatrixAndConnections();
    return room;
}

// An Empty room goes as a whole even if only part of it is covered: a new room on cells 5 and 6
// removes those on 4-5 and 6-7.
void BuildingModelBase::RemovePreviousEmptyRoomsUnder(const RoomModelBase& room) {
    for (int cell = room.FirstCell(); cell <= room.LastCell();) {
        const RoomPtr found = GridAt(room.Floor(), cell);
        if (found != nullptr && found->Type() == RoomType::Empty) {
            DestroyRoom(found);
            // DestroyRoom does not clear the grid, so the next cell could show the same room
            // again; jumping past its end keeps it from being destroyed twice.
            cell = found->LastCell() + 1;
        } else {
            ++cell;
        }
    }
}

BuildingModelBase::RoomPtr BuildingModelBase::AddRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size,
                                                      uint8_t level, bool updateMatrix) {
    RoomPtr room = NewRoom();
    room->Init(type, floor, cell, size, level);
    // This call rebuilds the grid itself, so the room is on it even when updateMatrix is false.
    AddRoom(room);
    if (updateMatrix) {
        AddToRoomsMatrix(room);
    }
    return room;
}

// Takes the room out of the list and out of the models that track it, and returns it so that
// callers can still read its type and cells. The argument must be a pointer held outside
// Deserialized: erasing shifts the elements, and a reference into the list would then name another
// room or none.
BuildingModelBase::RoomPtr BuildingModelBase::DestroyRoom(const RoomPtr& room) {
    if (room == nullptr) {
        return nullptr;
    }
    room->End();
    std::erase(Deserialized, room);
    // Must run while the grid is still the old one, since the neighbouring stairs are found
    // through it.
    if (room->Type() == RoomType::Stairs) {
        DestroyStairs(room);
    }
    RoomDestroyed(*room);
    if (const auto queues = Models::Get<Queues>()) {
        queues->UnregisterRoom(*room);
    }
    if (const auto jobs = Models::Get<JobRooms>()) {
        jobs->UnregisterRoom(*room);
    }
    // The grid still shows the room until the caller rebuilds it.
    return room;
}

BuildingModelBase::RoomPtr BuildingModelBase::DestroyRoom(int floor, int cell) {
    const RoomPtr room = GetRoom(floor, cell);
    return room != nullptr ? DestroyRoom(room) : nullptr;
}

// With updateMatrix false the caller has to rebuild the grid once its other changes are made.
BuildingModelBase::RoomPtr BuildingModelBase::DestroyRoom(int floor, int cell, bool updateMatrix) {
    RoomPtr room = DestroyRoom(floor, cell);
    if (updateMatrix) {
        UpdateMatrixAndConnections();
    }
    return room;
}

BuildingModelBase::RoomPtr BuildingModelBase::BuildRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size,
                                                        uint8_t level, bool pushCommand) {
    RoomPtr room = AddRoom(type, floor, cell, size, level, true);
    if (room != nullptr && pushCommand) {
        GameCommands::PushCommand(std::make_shared<Command_Building>(type, floor, cell, size, level));
    }
    // Needs the grid with the new room on it, which AddRoom has seen to. Rooms other than stairs
    // pass through unchanged.
    BuildStairs(room);
    if (room != nullptr) {
        RoomBuilt(*room);
    }
    return room;
}

// Returns false when the option names no room; otherwise the room itself decides.
bool BuildingModelBase::UpgradeRoom(const PossibleRoomUpgrade& upgradeInfo) {
    return upgradeInfo.Room != nullptr && upgradeInfo.Room->UpgradeRoom(static_cast<float>(upgradeInfo.Duration));
}

BuildingModelBase::RoomPtr BuildingModelBase::DestroyRoom(const DestructionOption& option, bool pushCommand) {
    RoomPtr removed;
    switch (option.Type) {
        case DestructionType::Destroy: removed = DestroyRoom(option.Floor, option.Cell, true); break;
        case DestructionType::Replace: {
            // The rebuild is put off because Empty rooms are about to fill the same cells.
            removed = DestroyRoom(option.Floor, option.Cell, false);
            if (removed != nullptr) {
                // One small room for every two cells: a removed room on cells 4 to 9 leaves Empty
                // rooms at 4, 6 and 8. Each of them is reported through RoomBuilt like any other
                // new room.
                for (int cell = removed->FirstCell(); cell < removed->LastCell(); cell += 2) {
                    const RoomPtr empty =
                        AddRoom(RoomType::Empty, option.Floor, static_cast<uint8_t>(cell), RoomSize::Small, 1, false);
                    RoomBuilt(*empty);
                }
            }
            UpdateMatrixAndConnections();
            break;
        }
        // Any other type changes nothing and pushes no command.
        default: return nullptr;
    }
    // The command takes the floor and first cell from the removed room, as the option may point at
    // any of its cells.
    if (removed != nullptr && pushCommand) {
        GameCommands::PushCommand(
            std::make_shared<Command_Destruction>(removed->Type(), option.Type, removed->Floor(), removed->FirstCell()));
    }
    return removed;
}

std::tuple<BuildingModelBase::RoomPtr, BuildingModelBase::RoomPtr, BuildingModelBase::RoomPtr>
BuildingModelBase::CombineRooms(const CombiningOption& option) {
    return CombineRooms(option, true);
}

std::tuple<BuildingModelBase::RoomPtr, BuildingModelBase::RoomPtr, BuildingModelBase::RoomPtr>
BuildingModelBase::CombineRooms(const CombiningOption& option, bool pushCommand) {
    // Both rooms are taken from the grid as it stands: the right one is still found after the left one is gone.
    RoomPtr left = DestroyRoom(option.Floor, option.Cell, false);
    // The option's cell must be the last one of the left room, so that the next cell belongs to
    // the right room. For rooms on cells 2-3 and 4-5 it is 3. A lower cell would find the left
    // room again, as the grid still shows it.
    RoomPtr right = DestroyRoom(option.Floor, option.Cell + 1, false);
    RoomPtr combined;
    if (left != nullptr) {
        // Two rooms of size 2 make one of size 4, starting at the left room's first cell and back
        // at level 1.
        const int width = left->Size() + (right != nullptr ? right->Size() : 0);
        combined = AddRoom(left->Type(), left->Floor(), left->FirstCell(),
                           static_cast<RoomSize>(static_cast<uint8_t>(width)), 1, false);
    }
    UpdateMatrixAndConnections();
    if (pushCommand && combined != nullptr) {
        GameCommands::PushCommand(
            std::make_shared<Command_Combining>(option.Floor, option.Cell, combined->Type(), combined->SizeType()));
    }
    return {left, right, combined};
}

void BuildingModelBase::InitRooms(const std::vector<RoomPtr>& rooms) {
    for (const RoomPtr& room : rooms) {
        AddRoom(room);
    }
}

// The bounds start at 0, so floor 0 always counts and a building without rooms has height 1.
// Floors -1 to 2 give 2 - (-1) + 1 = 4.
void BuildingModelBase::GetSchoolSize() {
    int minFloor = 0;
    int maxFloor = 0;
    int maxCell = 0;
    for (const RoomPtr& room : Deserialized) {
        minFloor = std::min<int>(minFloor, room->Floor());
        maxFloor = std::max<int>(maxFloor, room->Floor());
        maxCell = std::max<int>(maxCell, room->LastCell());
    }
    _minFloor = static_cast<int8_t>(minFloor);
    _maxFloor = static_cast<int8_t>(maxFloor);
    _maxCell = static_cast<uint8_t>(maxCell);
    _height = maxFloor - minFloor + 1;
}

// Rebuilds everything derived from the list. FloorToMatrixRow has to map each floor in use to one
// of the _height + 2 rows made here. Cells without a room stay null, and a floor without rooms
// keeps 0 as its last cell.
void BuildingModelBase::UpdateMatrixAndConnections() {
    GetSchoolSize();
    _roomsMatrix.assign(static_cast<std::size_t>(_height + 2),
                        std::vector<RoomPtr>(static_cast<std::size_t>(_maxCell) + 1));
    _maxCells.assign(static_cast<std::size_t>(_height + 2), 0);
    for (const RoomPtr& room : Deserialized) {
        auto& row = _roomsMatrix[static_cast<std::size_t>(FloorToMatrixRow(room->Floor()))];
        for (int cell = room->FirstCell(); cell <= room->LastCell(); ++cell) {
            // If two rooms overlap, the later one in the list is the one the grid shows.
            row[static_cast<std::size_t>(cell)] = room;
        }
        auto& last = _maxCells[static_cast<std::size_t>(FloorToMatrixRow(room->Floor()))];
        last = std::max<int32_t>(last, room->LastCell());
    }
    // Must be set before the connections are made: they call GetNextRoom, whose EnsureGrid would
    // otherwise start this rebuild again without end.
    _hasGrid = true;
    UpdateRoomsConnections();
}

// Writes the room into the existing grid when it lies within the current extents; outside them the
// arrays are too small and everything is rebuilt.
void BuildingModelBase::AddToRoomsMatrix(const RoomPtr& room) {
    if (!_hasGrid || room->Floor() < _minFloor || room->Floor() > _maxFloor || room->LastCell() > _maxCell) {
        UpdateMatrixAndConnections();
        return;
    }
    const auto row = static_cast<std::size_t>(FloorToMatrixRow(room->Floor()));
    for (int cell = room->FirstCell(); cell <= room->LastCell(); ++cell) {
        _roomsMatrix[row][static_cast<std::size_t>(cell)] = room;
    }
    _maxCells[row] = std::max<int32_t>(_maxCells[row], room->LastCell());
    UpdateRoomsConnections();
}

void BuildingModelBase::EnsureGrid() {
    if (!_hasGrid) {
        UpdateMatrixAndConnections();
    }
}

// Returns null for a bare cell, for coordinates outside the school and when there is no grid.
// Callers may therefore ask for floor + 1 or cell - 1 without a check, but must ensure the grid
// first if it may be absent.
BuildingModelBase::RoomPtr BuildingModelBase::GridAt(int floor, int cell) const {
    if (!_hasGrid || cell < 0 || cell > _maxCell || floor < _minFloor || floor > _maxFloor) {
        return nullptr;
    }
    return _roomsMatrix[static_cast<std::size_t>(FloorToMatrixRow(floor))][static_cast<std::size_t>(cell)];
}

BuildingModelBase::RoomPtr BuildingModelBase::GetRoom(int floor, int cell) {
    EnsureGrid();
    return GridAt(floor, cell);
}

// Up and Down look only above or below the room's first cell, so a wide room can have further
// neighbours that are not found here. A direction not listed yields the room on the given room's
// own first cell.
BuildingModelBase::RoomPtr BuildingModelBase::GetNextRoom(const RoomModelBase& room, Direction direction) {
    EnsureGrid();
    int floor = room.Floor();
    int cell = room.FirstCell();
    switch (direction) {
        case Direction::Up: ++floor; break;
        case Direction::Down: --floor; break;
        case Direction::Right: cell = room.LastCell() + 1; break;
        case Direction::Left:
            if (cell == 0) {
                return nullptr;
            }
            --cell;
            break;
        default: break;
    }
    return GridAt(floor, cell);
}

bool BuildingModelBase::HasUpRooms(const RoomModelBase& room) {
    EnsureGrid();
    if (room.Floor() >= _maxFloor) {
        return false;
    }
    for (int cell = room.FirstCell(); cell <= room.LastCell(); ++cell) {
        // One room above any cell is enough, and Empty rooms count too.
        if (GridAt(room.Floor() + 1, cell) != nullptr) {
            return true;
        }
    }
    return false;
}

// True when each cell below the span holds a room, Empty ones included. Start 4 with size 4 on
// floor 2 checks cells 4 to 7 on floor 1. Floor 0 and lower need no support.
bool BuildingModelBase::HasRoomsUnder(int startCell, int roomSize, int floor) {
    if (floor <= 0 || roomSize <= 0) {
        return true;
    }
    // Comes before the loop because _maxCell is only meaningful once the grid exists.
    EnsureGrid();
    for (int cell = startCell; cell < startCell + roomSize; ++cell) {
        if (cell > _maxCell || GridAt(floor - 1, cell) == nullptr) {
            return false;
        }
    }
    return true;
}

// Tells the stairs whether they end the column: the first flag is true without stairs above, the
// second without stairs below. In a column on floors 0 to 2 they get false/true, false/false and
// true/false. `removed` counts as absent although the grid may still show it.
void BuildingModelBase::SetStairsLevelIgnoring(const RoomPtr& stairs, const RoomModelBase* removed) {
    if (stairs == nullptr || stairs->Type() != RoomType::Stairs) {
        return;
    }
    const auto isStairs = [&](const RoomPtr& room) {
        return room != nullptr && room.get() != removed && room->Type() == RoomType::Stairs;
    };
    const RoomPtr up = GridAt(stairs->Floor() + 1, stairs->FirstCell());
    const RoomPtr down = GridAt(stairs->Floor() - 1, stairs->FirstCell());
    stairs->SetStairsLevel(!isStairs(up), !isStairs(down));
}

// Returns the rooms above and below whatever their type, or two nulls if the given room is not
// stairs.
std::pair<BuildingModelBase::RoomPtr, BuildingModelBase::RoomPtr> BuildingModelBase::CheckStairsLevel(
    const RoomPtr& room) {
    if (room == nullptr || room->Type() != RoomType::Stairs) {
        return {};
    }
    EnsureGrid();
    SetStairsLevelIgnoring(room, nullptr);
    return {GridAt(room->Floor() + 1, room->FirstCell()), GridAt(room->Floor() - 1, room->FirstCell())};
}

void BuildingModelBase::BuildStairs(const RoomPtr& room) {
    if (room == nullptr || room->Type() != RoomType::Stairs) {
        return;
    }
    const auto [up, down] = CheckStairsLevel(room);
    // New stairs change the ends of their neighbours too: stairs on floor 0 stop being the top
    // once floor 1 has some. A neighbour that is null or of another type is ignored by the call.
    CheckStairsLevel(up);
    CheckStairsLevel(down);
}

void BuildingModelBase::DestroyStairs(const RoomPtr& room) {
    // The grid still shows the removed stairs, so it must not count for its neighbours.
    SetStairsLevelIgnoring(GridAt(room->Floor() + 1, room->FirstCell()), room.get());
    SetStairsLevelIgnoring(GridAt(room->Floor() - 1, room->FirstCell()), room.get());
}

// Works in two passes: the first gives each room a node with no links, so the second can use any
// room's node. Linking only to the right and upwards visits each adjoining pair once.
void BuildingModelBase::UpdateRoomsConnections() {
    if (Deserialized.empty()) {
        return;
    }
    for (const RoomPtr& room : Deserialized) {
        if (const auto& node = room->Node()) {
            node->Connections.clear();
            node->ResetSearchState();
        } else {
            room->CreateNode();
        }
    }
    for (const RoomPtr& room : Deserialized) {
        if (const RoomPtr right = GetNextRoom(*room, Direction::Right)) {
            room->Node()->AddConnection(*right->CreateNode(), RoomModelBase::GetNavigationCost(room.get(), right.get()));
        }
        // Floors are joined only through stairs standing directly on stairs, at a cost of 1; side
        // by side, rooms of any type are linked.
        if (room->Type() == RoomType::Stairs) {
            const RoomPtr up = GetNextRoom(*room, Direction::Up);
            if (up != nullptr && up->Type() == RoomType::Stairs) {
                room->Node()->AddConnection(*up->CreateNode(), 1);
            }
        }
    }
}

// With several rooms of the type, the first in the list is returned; with none, null.
BuildingModelBase::RoomPtr BuildingModelBase::GetRoom(RoomType roomType) const {
    const auto found = std::ranges::find_if(Deserialized, [&](const RoomPtr& room) { return room->Type() == roomType; });
    return found != Deserialized.end() ? *found : nullptr;
}

int32_t BuildingModelBase::GetRoomsCount(RoomType roomType) const {
    return static_cast<int32_t>(
        std::ranges::count_if(Deserialized, [&](const RoomPtr& room) { return room->Type() == roomType; }));
}

std::vector<BuildingModelBase::RoomPtr> BuildingModelBase::GetRoomsByType(RoomType roomType) const {
    std::vector<RoomPtr> rooms;
    std::ranges::copy_if(Deserialized, std::back_inserter(rooms),
                         [&](const RoomPtr& room) { return room->Type() == roomType; });
    return rooms;
}

// Uses the level of the first room of the type, or the level above it if asked and not yet at the
// maximum. Without such a room it returns a scaled share of the level 1 value.
int32_t BuildingModelBase::GetCustomValue(RoomType roomType, bool forNextLevel) const {
    const BuildingBalance* building = GameBalance::Building();
    if (building == nullptr) {
        return 0;
    }
    if (const RoomPtr room = GetRoom(roomType)) {
        uint8_t level = room->Level();
        if (forNextLevel && level < building->GetMaxLevel(roomType)) {
            ++level;
        }
        return building->GetCustomValue(roomType, level);
    }
    const GlobalBalance* global = GameBalance::Global();
    const float k = global != nullptr ? global->CustomValueK : 0.0f;
    const float product = static_cast<float>(building->GetCustomValue(roomType, 1)) * k;
    // Under the default rounding mode halves go to the even number: a value of 5 with a factor of
    // 0.5 gives 2.5 and returns 2, while 7 gives 3.5 and returns 4. Without global balance the
    // factor and the result are 0.
    return static_cast<int32_t>(std::nearbyint(product));
}

// Clears what the last path search left on the nodes. Unlike UpdateRoomsConnections it does not
// clear their connections, so it can run between searches without a rebuild.
void BuildingModelBase::ClearPrevPathFlags() {
    for (const RoomPtr& room : Deserialized) {
        if (const auto& node = room->Node()) {
            node->ResetSearchState();
        } else {
            room->CreateNode();
        }
    }
}

}  // namespace vh
