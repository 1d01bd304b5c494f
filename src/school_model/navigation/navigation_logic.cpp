/*
 * Times a path search with the caller's clock and turns a path into readable text.
 */
#include "school_model/navigation/navigation_logic.h"

namespace vh {

std::vector<GraphNode*> NavigationLogic::GetPath(GraphNode& start, GraphNode& end, int32_t& cost,
                                                 const std::function<float()>& currentTime, float& searchTime) {
    // The clock is read exactly twice, so `searchTime` is in its unit and includes clearing old
    // marks and building the path.
    const float before = currentTime();
    auto path = DijkstraSearch::GetPath(start, end, cost);
    searchTime = currentTime() - before;
    return path;
}

std::string NavigationLogic::ToStr(const std::vector<GraphNode*>& path) {
    std::string text;
    for (const GraphNode* node : path) {
        if (!text.empty()) {
            text += PATH_CHAR;
        }
        text += node->Name;
    }
    return text;
}

}  // namespace vh
