/*
 * Builds the graph that the path search walks, switches its edges on and off, and wipes the marks
 * a search leaves in the nodes. Edges are stored in the node they leave, so a two-way link is a
 * pair of edges and changes to it touch both nodes.
 */
#include "school_model/navigation/graph_node.h"

#include <algorithm>

#include "core/framework/model_base.h"

namespace vh {

std::string Edge::ToString() const {
    const GraphNode* node = ConnectedNode.Get();
    return "-> " + (node != nullptr ? node->Name : std::string{});
}

GraphNode::GraphNode(ModelBase& model) : Name(model.ToString()), _model(model) {}

// Such a node has no model, so a path given as models holds null in its place.
GraphNode::GraphNode(std::string name) : Name(std::move(name)) {}

void GraphNode::AddConnection(GraphNode& node, int32_t cost) {
    // Each direction is checked by itself, so a link that exists one way only gains the missing
    // half. Connecting a node to itself adds a single edge.
    if (!HasConnectionTo(node)) {
        Connections.push_back(Edge{cost, 0, Ref<GraphNode>(node), false});
    }
    if (!node.HasConnectionTo(*this)) {
        node.Connections.push_back(Edge{cost, 0, Ref<GraphNode>(*this), false});
    }
}

void GraphNode::AddConnections(const std::vector<std::pair<GraphNode*, int32_t>>& pairs) {
    for (const auto& [node, cost] : pairs) {
        if (node != nullptr) {
            AddConnection(*node, cost);
        }
    }
}

bool GraphNode::HasConnectionTo(const GraphNode& node) const {
    return std::ranges::any_of(Connections, [&](const Edge& edge) { return edge.ConnectedNode.Get() == &node; });
}

void GraphNode::UpdateConnectionsState(bool skip, const GraphNode& toNode) {
    for (Edge& edge : Connections) {
        if (edge.ConnectedNode.Get() == &toNode) {
            edge.Skip = skip;
        }
    }
}

void GraphNode::UpdateAllConnectionsState(bool skip) {
    for (Edge& edge : Connections) {
        edge.Skip = skip;
        if (GraphNode* other = edge.ConnectedNode.Get()) {
            other->UpdateConnectionsState(skip, *this);
        }
    }
}

void GraphNode::ResetSearchState() {
    // Empty means "not reached yet", which lets the search accept any first cost; a 0 here would
    // turn every ordinary cost away.
    MinCostToStart.reset();
    NearestToStart = nullptr;
    Visited = false;
}

void GraphNode::ClearPrevSearchFlags() {
    // A mark per node rather than per path: walking every path of a graph with several stair columns would take
    // exponential time, and the nodes a search may touch are exactly the reachable ones.
    std::vector<GraphNode*> reached{this};
    ClearingNow = true;
    // Goes by index because `reached` grows inside the loop, which can invalidate iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        GraphNode* node = reached[i];
        node->ResetSearchState();
        for (const Edge& edge : node->Connections) {
            GraphNode* next = edge.ConnectedNode.Get();
            if (next != nullptr && !next->ClearingNow) {
                next->ClearingNow = true;
                reached.push_back(next);
            }
        }
    }
    // The marks come off only after the whole walk. Cleared earlier, two linked nodes would keep
    // adding each other without end.
    for (GraphNode* node : reached) {
        node->ClearingNow = false;
    }
}

}  // namespace vh
