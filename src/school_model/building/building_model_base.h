#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "school_model/building/room_model_base.h"
#include "school_model/units/base_callbacks.h"

namespace vh {

class PossibleRoomUpgrade;
struct DestructionOption;
struct CombiningOption;

/// Marks a model that its owner steps itself, so the main loop must not step it again.
class IOwnerSteppedModel {
public:
    virtual ~IOwnerSteppedModel() = default;
};

/// The school building: its rooms in order, the grid over them, and the structural changes the build offers allow.
/// It checks no legality itself. The base calls its own changes through the overridable slots, so a client building
/// that overrides one (calling the base first) also follows the changes one base operation makes through another.
class BuildingModelBase : public ModelBase, public ISerializedDataContainer<RoomModelBase>, public IOwnerSteppedModel {
public:
    using RoomPtr = std::shared_ptr<RoomModelBase>;
    using Grid = std::vector<std::vector<RoomPtr>>;

    Signal<RoomModelBase&> RoomBuilt;
    Signal<RoomModelBase&> RoomDestroyed;

    BuildingModelBase();

    // Overridable slots, in their order.
    void Start() override;
    void End() override;
    void Update(float deltaTime) override;
    [[nodiscard]] virtual const BaseCallbacks& Callbacks() const { return _callbacks; }
    virtual void SetCallbacks(BaseCallbacks callbacks) { _callbacks = std::move(callbacks); }
    [[nodiscard]] const std::map<uint8_t, Factory>& DataTypes() const override { return _dataTypes; }
    [[nodiscard]] uint8_t SerializedDataType() const override;
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    void PrepareForSerialization() override;
    void OnDeserialized() override;
    virtual RoomPtr AddRoom(RoomPtr room);
    virtual RoomPtr AddRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level,
                            bool updateMatrix);
    virtual RoomPtr DestroyRoom(int floor, int cell, bool updateMatrix);
    virtual RoomPtr DestroyRoom(const RoomPtr& room);
    virtual RoomPtr DestroyRoom(int floor, int cell);
    virtual RoomPtr BuildRoom(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level,
                              bool pushCommand);
    virtual bool UpgradeRoom(const PossibleRoomUpgrade& upgradeInfo);
    virtual RoomPtr DestroyRoom(const DestructionOption& option, bool pushCommand);
    virtual std::tuple<RoomPtr, RoomPtr, RoomPtr> CombineRooms(const CombiningOption& option);
    virtual std::tuple<RoomPtr, RoomPtr, RoomPtr> CombineRooms(const CombiningOption& option, bool pushCommand);

    /// A new room of the building's own kind; a client building makes its client rooms here.
    [[nodiscard]] virtual RoomPtr NewRoom() const { return std::make_shared<RoomModelBase>(); }
    /// Whether this build can play a room of `room`'s type: the balance gives its sizes. Without a building balance
    /// every room counts as known.
    [[nodiscard]] virtual bool KnowsRoom(const RoomModelBase& room) const;

    void InitRooms(const std::vector<RoomPtr>& rooms);
    [[nodiscard]] const std::vector<RoomPtr>& Rooms() const { return Deserialized; }

    // The grid.
    void UpdateMatrixAndConnections();
    void AddToRoomsMatrix(const RoomPtr& room);
    [[nodiscard]] int32_t FloorToMatrixRow(int floor) const { return floor - _minFloor + 1; }
    void GetSchoolSize();
    [[nodiscard]] RoomPtr GetRoom(int floor, int cell);
    [[nodiscard]] bool HasRoomAt(int floor, int cell) { return GetRoom(floor, cell) != nullptr; }
    [[nodiscard]] RoomPtr Entrance() { return GetRoom(0, 0); }
    [[nodiscard]] RoomPtr GetNextRoom(const RoomModelBase& room, Direction direction);
    [[nodiscard]] bool HasUpRooms(const RoomModelBase& room);
    [[nodiscard]] bool HasRoomsUnder(int startCell, int roomSize, int floor);
    /// Gives a stairs room its stairs level; answers the rooms above and below its first cell, whatever they are.
    std::pair<RoomPtr, RoomPtr> CheckStairsLevel(const RoomPtr& room);
    void UpdateRoomsConnections();

    [[nodiscard]] RoomPtr GetRoom(RoomType roomType) const;
    [[nodiscard]] RoomPtr PrincipalRoom() const { return GetRoom(RoomType::PrincipalRoom); }
    [[nodiscard]] RoomPtr Barracks() const { return GetRoom(RoomType::Barracks); }
    [[nodiscard]] RoomPtr GetLastRoom() const { return Deserialized.empty() ? nullptr : Deserialized.back(); }
    [[nodiscard]] int32_t GetRoomsCount(RoomType roomType) const;
    [[nodiscard]] std::vector<RoomPtr> GetRoomsByType(RoomType roomType) const;
    [[nodiscard]] int32_t GetCustomValue(RoomType roomType, bool forNextLevel) const;
    void ClearPrevPathFlags();
    void BuildStairs(const RoomPtr& room);
    void DestroyStairs(const RoomPtr& room);
    void RemovePreviousEmptyRoomsUnder(const RoomModelBase& room);

    [[nodiscard]] bool HasGrid() const { return _hasGrid; }
    [[nodiscard]] const Grid& RoomsMatrix() { EnsureGrid(); return _roomsMatrix; }
    [[nodiscard]] const std::vector<int32_t>& MaxCells() { EnsureGrid(); return _maxCells; }
    [[nodiscard]] int32_t Height() const { return _height; }
    [[nodiscard]] int8_t MinFloor() const { return _minFloor; }
    [[nodiscard]] int8_t MaxFloor() const { return _maxFloor; }
    [[nodiscard]] uint8_t MaxCell() const { return _maxCell; }

private:
    void EnsureGrid();
    /// A loaded room this build does not know gives one error line and its cells back as empty rooms, so that the
    /// school plays on; the next save keeps the empty rooms.
    void ReplaceUnknownRooms();
    [[nodiscard]] RoomPtr GridAt(int floor, int cell) const;
    void SetStairsLevelIgnoring(const RoomPtr& stairs, const RoomModelBase* removed);

    std::map<uint8_t, Factory> _dataTypes;
    Grid _roomsMatrix;
    std::vector<int32_t> _maxCells;
    int32_t _height = 0;
    int8_t _minFloor = 0;
    int8_t _maxFloor = 0;
    uint8_t _maxCell = 0;
    bool _hasGrid = false;
    BaseCallbacks _callbacks;
};

}  // namespace vh
