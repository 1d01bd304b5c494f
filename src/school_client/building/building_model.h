#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "base/signal.h"
#include "presentation/camera/s_rect.h"
#include "school_model/building/building_model_base.h"

namespace vh {

class RoomModel;

/// The school building in play: the rules' building, plus the camera's bounds kept in step with its extent and the
/// room views kept in step with every room added, destroyed or combined. The views hang on the hooks below; without
/// them the building plays on alone.
class BuildingModel final : public BuildingModelBase {
public:
    /// The world rectangle of the cells from 0 to MaxCell and the floors from MinFloor to MaxFloor.
    [[nodiscard]] SRect Bounds() const;
    /// The world rectangle of a block of cells and floors, each cell `cellSize` of the school settings.
    [[nodiscard]] static SRect AreaToRect(int firstCell, int lastCell, int minFloor, int maxFloor);

    [[nodiscard]] RoomPtr NewRoom() const override;
    /// Known to the balance, and with a look of its size and level once the looks are loaded.
    [[nodiscard]] bool KnowsRoom(const RoomModelBase& room) const override;
    RoomPtr AddRoom(RoomPtr room) override;
    RoomPtr AddRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level,
                    bool updateMatrix) override;
    using BuildingModelBase::DestroyRoom;
    RoomPtr DestroyRoom(const RoomPtr& room) override;
    RoomPtr DestroyRoom(int floor, int cell) override;
    std::tuple<RoomPtr, RoomPtr, RoomPtr> CombineRooms(const CombiningOption& option) override;

    /// Whether the building view is there (set by the view layer when it makes and drops the view).
    [[nodiscard]] bool HasView() const { return _hasView; }
    void SetHasView(bool hasView) { _hasView = hasView; }
    /// Room views of one room: made under the building view, or dropped. The view layer fills these in.
    static inline std::function<void(RoomModel& room)> InitRoomView;
    static inline std::function<void(RoomModel& room)> DestroyRoomView;

    void UpdateCameraBounds() const;
    void ResetDoors();
    void SetRoomsState(bool showHalls);

private:
    void InitViewOf(const RoomPtr& room) const;
    void DestroyViewOf(const RoomPtr& room) const;

    bool _hasView = false;
};

}  // namespace vh
