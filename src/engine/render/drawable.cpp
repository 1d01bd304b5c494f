/*
 * Keeps one process-wide list of sorting layer names, back to front, and defines the draw order
 * that layer positions feed into. A layer's position in the list is its rank, so replacing the
 * list changes what positions looked up earlier mean.
 */
#include "engine/render/drawable.h"

#include <algorithm>

#include "base/logging/log.h"
#include "engine/scene/node.h"

namespace vh {
namespace {

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

bool SortKey::Before(const SortKey& a, const SortKey& b) {
    if (a.sortingLayer != b.sortingLayer) {
        return a.sortingLayer < b.sortingLayer;
    }
    if (a.orderInLayer != b.orderInLayer) {
        return a.orderInLayer < b.orderInLayer;
    }
    // Depths are compared exactly, so tree order decides only between equal ones.
    if (a.viewDepth != b.viewDepth) {
        return a.viewDepth > b.viewDepth;  // far first, so near things cover them
    }
    return a.treeOrder < b.treeOrder;
}

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
    // With {"Front"} the list becomes {"Default", "Front"} and Front has index 1; a list that
    // already names Default keeps its order.
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    LayerNames() = std::move(namesBackToFront);
}

int SortingLayers::Index(std::string_view name) {
    const auto& names = LayerNames();
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        Log::ErrorOnce(fmt::format("unknown sorting layer '{}'", name));
        // This second search succeeds because both Set and Reset leave a Default in the list.
        found = std::find(names.begin(), names.end(), "Default");
    }
    return static_cast<int>(found - names.begin());
}

const std::vector<std::string>& SortingLayers::Names() {
    return LayerNames();
}

void SortingLayers::Reset() {
    LayerNames() = {"Default"};
}

glm::vec3 Drawable::SortPoint() const {
    return DrawNode().WorldPosition();
}

}  // namespace vh
