/*
 * Carries the rules' room changes over to the room views and the camera. Each override that
 * changes rooms calls the base first; views are then made or dropped for rooms the base hands
 * back, and adding or destroying also sends the new extent to the camera. The view work goes
 * through two static hooks, which may be empty.
 */
#include "school_client/building/building_model.h"

#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/room_models_presets.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/rooms/room_model.h"

namespace vh {

SRect BuildingModel::AreaToRect(int firstCell, int lastCell, int minFloor, int maxFloor) {
    const glm::vec2 cell = GameSettings::Meta().cellSize;
    const float left = cell.x * static_cast<float>(firstCell);
    // The last cell's far edge is the next cell's near edge. With a width of 3, cells 2 to 4 run
    // from 6 to 15, which gives centre 10.5 and width 9.
    const float right = cell.x * static_cast<float>(lastCell + 1);
    const float bottom = cell.y * static_cast<float>(minFloor);
    const float top = cell.y * static_cast<float>(maxFloor + 1);
    return {(left + right) * 0.5f, (bottom + top) * 0.5f, right - left, top - bottom};
}

SRect BuildingModel::Bounds() const {
    return AreaToRect(0, MaxCell(), MinFloor(), MaxFloor());
}

bool BuildingModel::KnowsRoom(const RoomModelBase& room) const {
    if (!BuildingModelBase::KnowsRoom(room)) {
        return false;
    }
    // Until the looks are loaded the base's answer stands alone; afterwards the type needs a
    // preset holding an asset for this size and level.
    if (!GameResources::IsLoaded()) {
        return true;
    }
    const auto preset = GameResources::Me().roomPresets.GetRoomPreset(room.Type());
    return preset != nullptr && preset->GetAsset(room.SizeType(), room.Level()) != nullptr;
}

// The casts in this class count on rooms being RoomModel; a room of another class would be passed
// over by the view hooks, ResetDoors and SetRoomsState.
BuildingModel::RoomPtr BuildingModel::NewRoom() const {
    return std::make_shared<RoomModel>();
}

void BuildingModel::InitViewOf(const RoomPtr& room) const {
    auto* client = dynamic_cast<RoomModel*>(room.get());
    // A room added while the building view is absent gets no view here, and a null room fails the
    // cast and is ignored.
    if (_hasView && client != nullptr && InitRoomView) {
        InitRoomView(*client);
    }
}

void BuildingModel::DestroyViewOf(const RoomPtr& room) const {
    auto* client = dynamic_cast<RoomModel*>(room.get());
    // Unlike the making of a view, this does not ask for _hasView, so views can still be dropped
    // after that mark is cleared.
    if (client != nullptr && DestroyRoomView) {
        DestroyRoomView(*client);
    }
}

BuildingModel::RoomPtr BuildingModel::AddRoom(RoomPtr room) {
    RoomPtr added = BuildingModelBase::AddRoom(std::move(room));
    InitViewOf(added);
    UpdateCameraBounds();
    return added;
}

BuildingModel::RoomPtr BuildingModel::AddRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level,
                                              bool updateMatrix) {
    RoomPtr added = BuildingModelBase::AddRoom(type, floor, cell, size, level, updateMatrix);
    UpdateCameraBounds();
    return added;
}

BuildingModel::RoomPtr BuildingModel::DestroyRoom(const RoomPtr& room) {
    RoomPtr removed = BuildingModelBase::DestroyRoom(room);
    DestroyViewOf(removed);
    UpdateCameraBounds();
    return removed;
}

BuildingModel::RoomPtr BuildingModel::DestroyRoom(int floor, int cell) {
    RoomPtr removed = BuildingModelBase::DestroyRoom(floor, cell);
    DestroyViewOf(removed);
    UpdateCameraBounds();
    return removed;
}

std::tuple<BuildingModel::RoomPtr, BuildingModel::RoomPtr, BuildingModel::RoomPtr> BuildingModel::CombineRooms(
    const CombiningOption& option) {
    auto result = BuildingModelBase::CombineRooms(option);
    // The first two rooms of the result lose their views before the third gets its own.
    DestroyViewOf(std::get<0>(result));
    DestroyViewOf(std::get<1>(result));
    InitViewOf(std::get<2>(result));
    return result;
}

void BuildingModel::UpdateCameraBounds() const {
    // Bounds are computed afresh at the call, so it has to come after the base has changed the
    // rooms.
    GameCamera::BuildingBounds(Bounds());
}

void BuildingModel::ResetDoors() {
    for (const auto& room : Rooms()) {
        if (auto* client = dynamic_cast<RoomModel*>(room.get())) {
            client->ResetDoors();
        }
    }
}

void BuildingModel::SetRoomsState(bool showHalls) {
    for (const auto& room : Rooms()) {
        if (auto* client = dynamic_cast<RoomModel*>(room.get())) {
            client->SetRoomState(showHalls);
        }
    }
}

}  // namespace vh
