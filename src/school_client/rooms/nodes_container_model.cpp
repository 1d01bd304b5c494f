/*
 * Stores a room's nodes and turns their id links into a weighted graph for path searches. The
 * nodes and their links come first, then UpdateConnections builds the graph once, and GetPath
 * makes sure of that before it searches. Found paths are cached as raw node pointers, which stay
 * valid because nodes are appended but not removed here. Lookups scan the list in order, so the
 * first match wins.
 */
#include "school_client/rooms/nodes_container_model.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "school_model/navigation/navigation_logic.h"

namespace vh {

NodeModel* NodesContainerModel::Add(std::shared_ptr<NodeModel> node) {
    if (node == nullptr) {
        return nullptr;
    }
    // Ids must be unique because links name their target by id; with a duplicate, the lookup would
    // reach only the first node.
    if ((*this)[node->Id()] != nullptr) {
        Debug::LogError(fmt::format("Node id {0} is taken twice in one room layout", node->Id()));
        return nullptr;
    }
    _nodes.push_back(std::move(node));
    return _nodes.back().get();
}

void NodesContainerModel::SetRoom(RoomModel* room) {
    for (const auto& node : _nodes) {
        node->SetRoom(room);
    }
}

void NodesContainerModel::SetRoomPosition(glm::vec3 position) {
    for (const auto& node : _nodes) {
        node->RoomPosition = position;
    }
}

NodeModel* NodesContainerModel::operator[](uint8_t id) const {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [id](const auto& node) { return node->Id() == id; });
    return it == _nodes.end() ? nullptr : it->get();
}

NodeModel* NodesContainerModel::Find(RoomObjectType type, Direction direction) const {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& node) {
        return node->Type() == type && (direction == Direction::None || node->GetDirection() == direction);
    });
    return it == _nodes.end() ? nullptr : it->get();
}

NodeModel* NodesContainerModel::Find(RoomObjectType type, int index) const {
    auto it = std::find_if(_nodes.begin(), _nodes.end(),
                           [&](const auto& node) { return node->Type() == type && node->Index() == index; });
    return it == _nodes.end() ? nullptr : it->get();
}

std::shared_ptr<NodesContainerModel> NodesContainerModel::Clone() const {
    // Only the nodes are copied. The clone starts without connections or cached paths, since those
    // point to this container's nodes, and it builds its own on demand.
    auto clone = std::make_shared<NodesContainerModel>();
    for (const auto& node : _nodes) {
        clone->_nodes.push_back(node->Clone());
    }
    return clone;
}

void NodesContainerModel::UpdateConnections() {
    // Runs once per container: nodes or links added later get no connections, so the layout has to
    // be complete before the first call.
    if (_connectionsCreated) {
        return;
    }
    _environmentNodes.clear();
    for (const auto& node : _nodes) {
        if (node->IsEnvironmentNode()) {
            _environmentNodes.push_back(node.get());
        }
    }
    for (const auto& node : _nodes) {
        node->CreateNode()->ClearPrevSearchFlags();
    }
    for (const auto& node : _nodes) {
        for (uint8_t linkedId : node->LinkedNodes()) {
            NodeModel* linked = (*this)[linkedId];
            // A link to an id that is not in this layout is skipped, and the node's other links
            // are still built.
            if (linked == nullptr) {
                continue;
            }
            // A distance of 1.25 costs 125, and 0.125 gives 12.5, which rounds to 12. A link with
            // a front spot at either end costs 1000, however short it is.
            int32_t cost = FRONT_FACE_COST;
            if (node->Type() != RoomObjectType::FrontFace && linked->Type() != RoomObjectType::FrontFace) {
                const float distance = glm::distance(node->Position(), linked->Position()) * 100.0f;
                // nearbyint rounds in the default mode: halves go to the even neighbour.
                cost = static_cast<int32_t>(std::nearbyint(static_cast<double>(distance)));
            }
            node->CreateNode()->AddConnection(*linked->CreateNode(), cost);
        }
    }
    _connectionsCreated = true;
}

std::vector<NodeModel*> NodesContainerModel::GetPath(NodeModel& from, NodeModel& to) {
    UpdateConnections();
    if (auto it = _cachedPaths.find({&from, &to}); it != _cachedPaths.end()) {
        return it->second;
    }
    if (&from == &to) {
        return {};
    }
    std::vector<NodeModel*> path = NavigationLogic::GetPath<NodeModel>(from, to);
    // A failed search is not cached, so the next call for the same pair searches again.
    if (path.empty()) {
        return path;
    }
    _cachedPaths[{&from, &to}] = path;
    std::vector<NodeModel*> reversed(path.rbegin(), path.rend());
    // The key is an ordered pair, so the way back needs its own entry: A, B, C is also stored as
    // C, B, A. This holds because connections run both ways at one cost.
    _cachedPaths[{&to, &from}] = std::move(reversed);
    return path;
}

}  // namespace vh
