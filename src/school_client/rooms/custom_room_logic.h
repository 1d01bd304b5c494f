#pragma once

#include <memory>

namespace vh {

class RoomModel;

/// What one type of room does beyond the common room: the room starts and ends it, and tells it when its view is
/// made and when the player selects or leaves it. Every hook does nothing here.
class CustomRoomLogic {
public:
    explicit CustomRoomLogic(RoomModel& room) : Room(room) {}
    virtual ~CustomRoomLogic() = default;
    CustomRoomLogic(const CustomRoomLogic&) = delete;
    CustomRoomLogic& operator=(const CustomRoomLogic&) = delete;

    virtual void Start() {}
    virtual void End() {}
    virtual void OnViewInitialized() {}
    virtual void OnRoomSelected() {}
    virtual void OnRoomUnselected() {}

    /// The logic a room of this room's type gets; none for the types without one.
    [[nodiscard]] static std::unique_ptr<CustomRoomLogic> GetCustomRoomLogic(RoomModel& room);

    RoomModel& Room;
};

}  // namespace vh
