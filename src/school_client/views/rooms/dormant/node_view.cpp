/*
 * Ties a marker to a layout node. SetNode copies the position from node to marker once; after that
 * Update copies it from marker to node, so a position written only to the node is overwritten at
 * the next update.
 */
#include "school_client/views/rooms/dormant/node_view.h"

#include <fmt/format.h>

#include "base/reflection.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "school_client/rooms/node_model.h"

namespace vh {

VH_REGISTER_COMPONENT(NodeView);

void NodeView::SetNode(NodeModel& node) {
    _model = &node;
    GetNode().SetLocalPosition(node.Position());
    UpdateName();
}

void NodeView::UpdateName() {
    GetNode().SetName(ToString());
}

std::string NodeView::ToString() const {
    const NodeModel* node = Model();
    if (node == nullptr) {
        return "Node";
    }
    if (node->Type() == RoomObjectType::QueuePlace) {
        return fmt::format("QueuePlace {}", node->Index());
    }
    return std::string(EnumName(node->Type()));
}

void NodeView::Update(const FrameTime& /*time*/) {
    if (NodeModel* node = Model()) {
        node->SetPosition(GetNode().LocalPosition());
        // Renaming on each update lets a changed type or queue index show in the marker's name.
        UpdateName();
    }
}

}  // namespace vh
