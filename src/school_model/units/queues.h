#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/model_base.h"

namespace vh {

class MetaUnitModelBase;
class RoomModelBase;

/// The waiting queues of the needs rooms: units line up when every place of the room is taken and move forward one
/// at a time as places free up. An entry is a unit or a hole left by one that went away.
class Queues final : public ModelBase {
public:
    using Unit = std::shared_ptr<MetaUnitModelBase>;
    using Room = std::shared_ptr<RoomModelBase>;
    static constexpr int MAX_SIZE = 10;

    bool RegisterRoom(const Room& room);
    bool UnregisterRoom(const RoomModelBase& room);

    [[nodiscard]] bool HasFreePlaces(const RoomModelBase& room) const;
    [[nodiscard]] int QueueUnitsCount(const RoomModelBase& room) const;
    [[nodiscard]] Unit TryGetNextUnit(const RoomModelBase& room) const;
    [[nodiscard]] int8_t GetPlaceInQueue(const RoomModelBase& room, const MetaUnitModelBase& unit) const;
    [[nodiscard]] std::pair<Room, int> GetQueueRoomAndPlace(const MetaUnitModelBase& unit) const;
    [[nodiscard]] const std::vector<Unit>* GetQueue(const RoomModelBase& room) const;

    int TryPlaceInQueue(const RoomModelBase& room, const Unit& unit);
    bool PlaceInQueue(const RoomModelBase& room, const Unit& unit, int place);
    void OnUnitLeavedQueue(const RoomModelBase& room, MetaUnitModelBase& unit);
    void OnUnitMovedInQueue(const RoomModelBase& room, const MetaUnitModelBase& unit);

    /// Closes the first gap at or after startPlace by one unit, then drops trailing holes.
    static void MoveQueue(std::vector<Unit>& list, int startPlace);
    static std::string QueueStr(const std::vector<Unit>& list);

private:
    struct Entry {
        Room room;
        std::vector<Unit> units;
    };
    [[nodiscard]] const std::vector<Unit>* Find(const RoomModelBase& room) const;
    std::vector<Unit>* Find(const RoomModelBase& room);

    std::vector<Entry> _all;
};

}  // namespace vh
