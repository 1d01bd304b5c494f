#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/enums/room_enums.h"
#include "school_client/rooms/node_model.h"

namespace vh {

class RoomModel;

/// The node graph of one room: its authored points in authoring order, lookups by id, by type and direction and
/// by type and index, the two-way connections the path search walks, and the paths found so far. Every room walks
/// its own copy of its type's layout.
class NodesContainerModel final {
public:
    NodesContainerModel() = default;
    NodesContainerModel(RoomSize roomSize, uint8_t roomLevel) : _roomSize(roomSize), _roomLevel(roomLevel) {}

    /// Cost of any connection that touches a front spot: walks pass it only when nothing else leads on.
    static constexpr int32_t FRONT_FACE_COST = 1000;

    [[nodiscard]] RoomSize GetRoomSize() const { return _roomSize; }
    [[nodiscard]] uint8_t RoomLevel() const { return _roomLevel; }
    [[nodiscard]] const std::vector<std::shared_ptr<NodeModel>>& Nodes() const { return _nodes; }
    /// The job, training and restoring places, known once the connections are built.
    [[nodiscard]] const std::vector<NodeModel*>& EnvironmentNodes() const { return _environmentNodes; }

    /// Appends an authored node; the layout's ids stay unique, so a node with an id already taken is refused.
    NodeModel* Add(std::shared_ptr<NodeModel> node);

    void SetRoom(RoomModel* room);
    void SetRoomPosition(glm::vec3 position);

    /// The first node with that id, or null.
    [[nodiscard]] NodeModel* operator[](uint8_t id) const;
    /// The first node of that type facing `direction`; for `Direction::None`, the first of that type at all.
    [[nodiscard]] NodeModel* Find(RoomObjectType type, Direction direction) const;
    /// The first node of that type with that index, or null.
    [[nodiscard]] NodeModel* Find(RoomObjectType type, int index) const;

    NodesContainerModel& SetSize(RoomSize size) {
        _roomSize = size;
        return *this;
    }
    NodesContainerModel& SetLevel(uint8_t level) {
        _roomLevel = level;
        return *this;
    }

    /// Copies of the nodes in the same order with their links; size and level stay for the caller to set.
    [[nodiscard]] std::shared_ptr<NodesContainerModel> Clone() const;

    /// Builds the graph nodes and the connections once: each link joins both nodes at the distance in hundredths,
    /// rounded half to even, or at `FRONT_FACE_COST` when either end is a front spot.
    void UpdateConnections();
    /// The cheapest walk from `from` to `to`, both included; empty when there is none or when they are one node.
    /// Each found path is kept for both directions.
    std::vector<NodeModel*> GetPath(NodeModel& from, NodeModel& to);

    [[nodiscard]] bool ConnectionsCreated() const { return _connectionsCreated; }
    [[nodiscard]] std::size_t CachedPathsCount() const { return _cachedPaths.size(); }

private:
    RoomSize _roomSize = RoomSize::Small;
    uint8_t _roomLevel = 1;
    std::vector<std::shared_ptr<NodeModel>> _nodes;
    std::vector<NodeModel*> _environmentNodes;
    bool _connectionsCreated = false;
    // Keys and paths point into _nodes, which live exactly as long as this container.
    std::map<std::pair<const NodeModel*, const NodeModel*>, std::vector<NodeModel*>> _cachedPaths;
};

}  // namespace vh
