#pragma once

#include <optional>
#include <string>

#include "characters/animation/animation_type.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"

namespace vh::characters {

/// The room node a unit stands on, as its animation needs it.
struct UnitNodeInfo {
    AnimationType Animation = AnimationType::None;
    /// The type of the node's room; none for a node outside rooms.
    std::optional<RoomType> Room;
};

/// What a school unit's animation model reads of its unit. The school's unit implements it, passes its flag
/// changes and speed-class changes on to the model and lets it play a postponed clip every frame.
class AnimatedUnit {
public:
    virtual ~AnimatedUnit() = default;
    [[nodiscard]] virtual bool HasFlag(UnitFlag flag) const = 0;
    /// The type of the room the unit is in; none without a room.
    [[nodiscard]] virtual std::optional<RoomType> CurrentRoomType() const = 0;
    /// The node the unit stands on; none off the node graph.
    [[nodiscard]] virtual std::optional<UnitNodeInfo> CurrentNodeInfo() const = 0;
    /// The name of the unit's view object, for logs.
    [[nodiscard]] virtual std::string ViewName() const = 0;
};

}  // namespace vh::characters
