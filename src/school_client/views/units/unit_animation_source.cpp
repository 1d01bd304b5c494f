/*
 * Answers the animation's questions from the unit's model, locking the weak pointer afresh in each
 * call, so a unit that goes away between calls reads as having no flag, room or node.
 */
#include "school_client/views/units/unit_animation_source.h"

#include <algorithm>

#include "school_client/rooms/node_model.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

bool UnitAnimationSource::HasFlag(UnitFlag flag) const {
    const auto unit = _unit.lock();
    return unit && unit->HasFlag(flag);
}

std::optional<RoomType> UnitAnimationSource::CurrentRoomType() const {
    const auto unit = _unit.lock();
    if (!unit || !unit->CurrentRoom()) {
        return std::nullopt;
    }
    return unit->CurrentRoom()->Type();
}

std::optional<characters::UnitNodeInfo> UnitAnimationSource::CurrentNode() const {
    const auto unit = _unit.lock();
    // The cast gives null both for a missing room and for one that is not a RoomModel; either way
    // there is no node.
    const auto* room = unit ? dynamic_cast<const RoomModel*>(unit->CurrentRoom().get()) : nullptr;
    if (room == nullptr || !room->InnerNodes) {
        return std::nullopt;
    }
    for (const auto& node : room->InnerNodes->Nodes()) {
        const auto& units = node->CurrentUnits();
        // Units are matched by address, and the first node that holds this one wins.
        if (std::ranges::any_of(units, [&](const Ref<MetaUnitModel>& held) { return held.Get() == unit.get(); })) {
            return characters::UnitNodeInfo{node->Animation(), room->Type()};
        }
    }
    return std::nullopt;
}

std::string UnitAnimationSource::ViewName() const {
    const auto unit = _unit.lock();
    return unit ? unit->ToString() : std::string("a removed unit");
}

}  // namespace vh
