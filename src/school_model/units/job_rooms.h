#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "core/framework/model_base.h"
#include "core/enums/room_enums.h"

namespace vh {

class MetaUnitModelBase;
class RoomModelBase;

/// The job places of every room with a purpose, each empty or held by one unit. Needs rooms keep places too, but
/// a unit there is not employed.
class JobRooms final : public ModelBase {
public:
    using Unit = std::shared_ptr<MetaUnitModelBase>;
    using Room = std::shared_ptr<RoomModelBase>;

    /// The shape of an assignment handler: the unit, the type of the room it left (None without a job before) and
    /// the type of its new job room.
    using OnUnitAssignmentChanged = void(MetaUnitModelBase& unit, RoomType from, RoomType to);
    /// Raised after a unit got a job place in a room that does not restore needs.
    Event<OnUnitAssignmentChanged> UnitAssignmentChanged;

    bool RegisterRoom(RoomModelBase& room);
    /// Adds empty places up to the count (the balance's, for the room's level, when none is given); never removes.
    void UpdatePlacesCount(const RoomModelBase& room, std::optional<int> maxPopulation);
    void UnregisterRoom(const RoomModelBase& room);

    [[nodiscard]] bool IsRegisteredJobRoom(const RoomModelBase& room) const { return Places(room) != nullptr; }
    [[nodiscard]] bool IsEmptyJobRoom(const RoomModelBase& room) const;
    [[nodiscard]] bool IsFullJobRoom(const RoomModelBase& room) const;
    [[nodiscard]] const std::vector<Unit>* GetPlaces(const RoomModelBase& room) const { return Places(room); }
    [[nodiscard]] int GetFreePlace(const RoomModelBase& room) const;
    [[nodiscard]] int GetFreePlacesCount(const RoomModelBase& room) const;
    [[nodiscard]] Unit GetCurrentUnit(const RoomModelBase& room, int place) const;
    [[nodiscard]] bool IsBusy(const RoomModelBase& room, int place) const { return GetCurrentUnit(room, place) != nullptr; }
    [[nodiscard]] std::vector<Unit> GetCurrentUnits(const RoomModelBase& room) const;
    [[nodiscard]] int GetCurrentPlace(const RoomModelBase& room, const MetaUnitModelBase& unit) const;
    /// The first room, needs rooms aside, whose places hold the unit; (null, 0) when there is none.
    [[nodiscard]] std::pair<Room, int> GetCurrentJobRoomAndPlace(const MetaUnitModelBase& unit) const;

    /// Puts the unit at a place of a registered room. A place outside the room's places is refused with a warning.
    void Assign(const Room& room, const Unit& unit, int place);
    void UnAssign(const RoomModelBase& room, int place);
    void UnAssign(const MetaUnitModelBase& unit);
    /// In a full room: the best trained unit of a training room, the least skilled one of any other.
    [[nodiscard]] Unit GetUnitToReplace(const RoomModelBase& room) const;

private:
    struct Entry {
        Room room;
        std::vector<Unit> places;
    };
    [[nodiscard]] const std::vector<Unit>* Places(const RoomModelBase& room) const;
    std::vector<Unit>* Places(const RoomModelBase& room);

    std::vector<Entry> _jobs;
};

}  // namespace vh
