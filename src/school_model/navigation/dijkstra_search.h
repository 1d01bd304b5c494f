#pragma once

#include <cstdint>
#include <vector>

#include "base/ref.h"
#include "school_model/navigation/graph_node.h"

namespace vh {

/// The shortest-path search over navigation nodes. Its order of exploration is part of the behaviour: on equal costs
/// the path found first stays, so units take the same route on every device.
class DijkstraSearch final {
public:
    DijkstraSearch() = delete;

    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end);
    /// The nodes from start to end, empty when there is no path or start is end; `cost` is the path's cost.
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end, int32_t& cost);

    /// Nodes taken from the queue by the last search.
    [[nodiscard]] static int32_t NodeVisits() { return _nodeVisits; }
    [[nodiscard]] static int32_t ShortestPathLength() { return _shortestPathLength; }

private:
    static void Explore(GraphNode& start, GraphNode& end, bool& endReached);

    static inline Ref<GraphNode> _start;
    static inline Ref<GraphNode> _end;
    static inline int32_t _nodeVisits = 0;
    static inline int32_t _shortestPathLength = 0;
    static inline int32_t _shortestPathCost = 0;
};

}  // namespace vh
