/*
 * Builds a fresh NodeModel from the record's fields on each call; links are added afterwards,
 * since the constructor does not take them.
 */
#include "school_client/views/rooms/node_record.h"

#include "engine/scene/component_registry.h"
#include "school_client/rooms/node_model.h"

namespace vh {

VH_REGISTER_COMPONENT(NodeRecord);

std::shared_ptr<NodeModel> NodeRecord::MakeNode() const {
    auto node = std::make_shared<NodeModel>(_id, _position, _type, _direction, _animation, _index);
    for (const uint8_t linked : _linkedNodes) {
        node->AddLink(linked);
    }
    return node;
}

}  // namespace vh
