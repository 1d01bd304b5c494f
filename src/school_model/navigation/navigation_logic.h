#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "school_model/navigation/dijkstra_search.h"

namespace vh {

/// Path queries over navigation nodes and over models that stand as nodes.
class NavigationLogic final {
public:
    NavigationLogic() = delete;

    static constexpr const char* PATH_CHAR = ">";

    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end) {
        return DijkstraSearch::GetPath(start, end);
    }
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end, int32_t& cost) {
        return DijkstraSearch::GetPath(start, end, cost);
    }
    /// The search, and in `searchTime` how far the clock `currentTime` moved during it.
    static std::vector<GraphNode*> GetPath(GraphNode& start, GraphNode& end, int32_t& cost,
                                           const std::function<float()>& currentTime, float& searchTime);

    /// The path between two models' nodes, each node given as its model when that model is a T (else null).
    template <typename T>
    static std::vector<T*> GetPath(IModelWithNavigation& from, IModelWithNavigation& to, int32_t& cost);
    template <typename T>
    static std::vector<T*> GetPath(IModelWithNavigation& from, IModelWithNavigation& to) {
        int32_t cost = 0;
        return GetPath<T>(from, to, cost);
    }

    /// The node names joined by ">".
    static std::string ToStr(const std::vector<GraphNode*>& path);
};

template <typename T>
std::vector<T*> NavigationLogic::GetPath(IModelWithNavigation& from, IModelWithNavigation& to, int32_t& cost) {
    std::vector<T*> models;
    cost = 0;
    const auto& start = from.CreateNode();
    const auto& end = to.CreateNode();
    for (GraphNode* node : DijkstraSearch::GetPath(*start, *end, cost)) {
        models.push_back(dynamic_cast<T*>(node->Model().Get()));
    }
    return models;
}

}  // namespace vh
