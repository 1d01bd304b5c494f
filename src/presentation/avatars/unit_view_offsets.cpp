/*
 * Keeps placement rows keyed by a visual's name, fills them from a data file, and copies
 * placements to and from nodes. Names are lowered on every load, save and lookup, so plain
 * equality is enough to match them. Each of the two instantiated types has its own instance and
 * rows.
 */
#include "presentation/avatars/unit_view_offsets.h"

#include <algorithm>

#include "core/tools/text_case.h"
#include "engine/animation/data_file.h"
#include "engine/scene/node.h"

namespace vh::presentation {

template <typename T>
const UnitViewOffset* UnitViewOffsetsBase<T>::Find(std::string_view visual) const {
    const std::string key = TextCase::ToLower(visual);
    const auto it = std::ranges::find(_unitViewOffsets, key, &UnitViewOffset::Visual);
    // Points into the vector, so don't keep it across a Load or a TrySave, which may move the
    // rows.
    return it == _unitViewOffsets.end() ? nullptr : &*it;
}

template <typename T>
std::pair<glm::vec2, glm::vec2> UnitViewOffsetsBase<T>::Get(std::string_view visual) const {
    if (const UnitViewOffset* row = Find(visual)) {
        return {row->Position, glm::vec2(row->Scale)};
    }
    return {glm::vec2(0.0f), glm::vec2(1.0f)};
}

template <typename T>
void UnitViewOffsetsBase<T>::Apply(Node& node, std::string_view visual) const {
    const auto [position, scale] = Get(visual);
    node.SetLocalPosition({position, 0.0f});
    node.SetLocalScale({scale, 0.0f});
}

template <typename T>
void UnitViewOffsetsBase<T>::TrySave(const Node& node, std::string_view visual) {
    const std::string key = TextCase::ToLower(visual);
    auto it = std::ranges::find(_unitViewOffsets, key, &UnitViewOffset::Visual);
    if (it == _unitViewOffsets.end()) {
        _unitViewOffsets.push_back(UnitViewOffset{key, {}, {}});
        // push_back may reallocate, so the iterator is taken afresh.
        it = std::prev(_unitViewOffsets.end());
    }
    it->Position = glm::vec2(node.LocalPosition());
    it->Scale = node.LocalScale();
}

template <typename T>
bool UnitViewOffsetsBase<T>::Load(const std::string& path) {
    DataFile file;
    if (!file.LoadFile(path)) {
        return false;
    }
    // Cleared only once the file has loaded, so a failed read keeps the old rows.
    _unitViewOffsets.clear();
    file.CheckChildren(file.Root(), {"Row"});
    for (const pugi::xml_node node : file.Root().children("Row")) {
        file.CheckKeys(node, {"visual", "x", "y", "sx", "sy", "sz"});
        const auto visual = file.Required(node, "visual");
        if (!visual) {
            continue;
        }
        // Left-out numbers take defaults: a row with only x="0.5" gets position (0.5, 0) and scale
        // (1, 1, 1).
        UnitViewOffset row{TextCase::ToLower(*visual),
                {file.Float(node, "x", 0.0f), file.Float(node, "y", 0.0f)},
                {file.Float(node, "sx", 1.0f), file.Float(node, "sy", 1.0f), file.Float(node, "sz", 1.0f)}};
        _unitViewOffsets.push_back(std::move(row));
    }
    return true;
}

template <typename T>
T& UnitViewOffsetsBase<T>::Instance() {
    static T instance;
    return instance;
}

// The template bodies live in this source file, so another offsets type needs its own line here to
// link.
template class UnitViewOffsetsBase<UnitViewOffsets>;
template class UnitViewOffsetsBase<UnitSnapshotOffsets>;

}  // namespace vh::presentation
