/*
 * Finds the cheapest route by spreading out from the start node and then walking parent links back
 * from the end. The search marks live in the nodes and the totals in static members, so one search
 * must finish before another begins, and the next search overwrites both. `GetPath` clears the
 * marks, `Explore` sets costs and parents, and `GetPath` then reads them.
 */
#include "school_model/navigation/dijkstra_search.h"

#include <algorithm>

namespace vh {

std::vector<GraphNode*> DijkstraSearch::GetPath(GraphNode& start, GraphNode& end) {
    int32_t cost = 0;
    return GetPath(start, end, cost);
}

std::vector<GraphNode*> DijkstraSearch::GetPath(GraphNode& start, GraphNode& end, int32_t& cost) {
    _start = Ref<GraphNode>(start);
    _end = Ref<GraphNode>(end);
    _shortestPathCost = 0;
    _shortestPathLength = 0;
    _nodeVisits = 0;
    // Must run before `Explore`: a leftover `Visited` or a lower old cost would make the search
    // pass over nodes it has to enter.
    start.ClearPrevSearchFlags();

    bool endReached = false;
    Explore(start, end, endReached);

    std::vector<GraphNode*> path;
    // An end node that this search never reached may still carry a parent from an earlier one: following it would
    // give a path that does not exist, so only a reached end builds a path.
    if (endReached) {
        path.push_back(&end);
        GraphNode* current = &end;
        while (GraphNode* parent = current->NearestToStart.Get()) {
            path.push_back(parent);
            for (const Edge& edge : current->Connections) {
                if (edge.ConnectedNode.Get() == parent) {
                    _shortestPathLength += edge.Length;
                    _shortestPathCost += edge.Cost;
                    break;
                }
            }
            current = parent;
        }
    }
    // A start that is also the end gives a path of one node, which is emptied here. Cost 0 with an
    // empty path therefore covers both "already there" and "no route".
    if (path.size() <= 1) {
        path.clear();
        _shortestPathCost = 0;
        _shortestPathLength = 0;
    } else {
        std::ranges::reverse(path);
    }
    cost = _shortestPathCost;
    return path;
}

void DijkstraSearch::Explore(GraphNode& start, GraphNode& end, bool& endReached) {
    start.MinCostToStart = 0;
    std::vector<GraphNode*> queue{&start};
    std::vector<const Edge*> edges;
    while (!queue.empty()) {
        ++_nodeVisits;
        // Sorted on each pass because a queued node's cost can drop while it waits. The stable
        // sort keeps nodes of equal cost in the order they were queued.
        std::ranges::stable_sort(queue, {}, [](const GraphNode* node) { return *node->MinCostToStart; });
        GraphNode* node = queue.front();
        queue.erase(queue.begin());

        edges.clear();
        for (const Edge& edge : node->Connections) {
            edges.push_back(&edge);
        }
        std::ranges::stable_sort(edges, {}, [](const Edge* edge) { return edge->Cost; });
        for (const Edge* edge : edges) {
            GraphNode* next = edge->ConnectedNode.Get();
            if (edge->Skip || next == nullptr || next->Visited) {
                continue;
            }
            const int32_t cost = *node->MinCostToStart + edge->Cost;
            // An equal cost is refused too, so the first parent found stays.
            if (next->MinCostToStart && cost >= *next->MinCostToStart) {
                continue;
            }
            next->MinCostToStart = cost;
            next->NearestToStart = Ref<GraphNode>(*node);
            if (std::ranges::find(queue, next) == queue.end()) {
                queue.push_back(next);
            }
        }
        node->Visited = true;
        // The end counts as reached when it is taken from the queue, not when first seen. With a
        // direct edge of cost 5 and a detour of 1 + 1, the end is queued at 5, lowered to 2
        // through the detour, and only then taken.
        if (node == &end) {
            endReached = true;
            return;
        }
    }
}

}  // namespace vh
