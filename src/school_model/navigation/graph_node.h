#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace vh {

class ModelBase;
class GraphNode;

/// A directed edge of the navigation graph.
struct Edge final {
    int32_t Cost = 0;
    int32_t Length = 0;
    Ref<GraphNode> ConnectedNode;
    /// A skipped edge is not followed by the search (the destruction checks switch edges off for a while).
    bool Skip = false;

    [[nodiscard]] std::string ToString() const;
};

/// A node of the navigation graph: a room, or a named point of a graph the client builds itself. The search keeps
/// its state in the nodes between searches and resets it from the start node.
class GraphNode final : public Owned {
public:
    explicit GraphNode(ModelBase& model);
    explicit GraphNode(std::string name);

    /// Makes sure there is an edge each way between this node and `node`; an edge that exists keeps its cost.
    void AddConnection(GraphNode& node, int32_t cost);
    void AddConnections(const std::vector<std::pair<GraphNode*, int32_t>>& pairs);
    [[nodiscard]] bool HasConnectionTo(const GraphNode& node) const;
    /// Sets Skip on every edge of this node that leads to `toNode`.
    void UpdateConnectionsState(bool skip, const GraphNode& toNode);
    /// Sets Skip on this node's edges and on the edges leading back to it: true cuts the node off both ways.
    void UpdateAllConnectionsState(bool skip);
    /// Resets the search state of this node and of every node reachable from it, through skipped edges too.
    void ClearPrevSearchFlags();
    /// Forgets the search state of this node alone.
    void ResetSearchState();

    [[nodiscard]] const Ref<ModelBase>& Model() const { return _model; }
    [[nodiscard]] const std::string& ToString() const { return Name; }

    std::string Name;
    std::vector<Edge> Connections;
    std::optional<int32_t> MinCostToStart;
    Ref<GraphNode> NearestToStart;
    bool Visited = false;
    bool ClearingNow = false;

private:
    Ref<ModelBase> _model;
};

/// A model that stands as a node in a navigation graph.
class IModelWithNavigation {
public:
    virtual ~IModelWithNavigation() = default;
    [[nodiscard]] virtual const std::shared_ptr<GraphNode>& Node() const = 0;
    virtual const std::shared_ptr<GraphNode>& CreateNode() = 0;
};

}  // namespace vh
