/*
 * Collects the direct children of RoomRoot, which must be set; the list is cleared first, so
 * earlier results never mix in.
 */
#include "presentation/scene_tools/dormant/room_template_creator.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomTemplateCreator);

bool RoomTemplateCreator::TryCreateRoomsList(std::vector<Ref<Node>>& rooms) const {
    rooms.clear();
    for (Node* child : RoomRoot->Children()) {
        rooms.emplace_back(child);
    }
    return !rooms.empty();
}

}  // namespace vh
