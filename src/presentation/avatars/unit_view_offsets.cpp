#include "presentation/avatars/unit_view_offsets.h"

#include <algorithm>

#include "core/tools/text_case.h"
#include "engine/animation/data_file.h"
#include "engine/scene/node.h"

namespace vh::presentation {

const UnitViewOffsetsBase::Row* UnitViewOffsetsBase::Find(std::string_view visual) const {
    const std::string key = TextCase::ToLower(visual);
    const auto it = std::ranges::find(_rows, key, &Row::Visual);
    return it == _rows.end() ? nullptr : &*it;
}

std::pair<glm::vec2, glm::vec2> UnitViewOffsetsBase::Get(std::string_view visual) const {
    if (const Row* row = Find(visual)) {
        return {row->Position, glm::vec2(row->Scale)};
    }
    return {glm::vec2(0.0f), glm::vec2(1.0f)};
}

void UnitViewOffsetsBase::Apply(Node& node, std::string_view visual) const {
    const auto [position, scale] = Get(visual);
    node.SetLocalPosition({position, 0.0f});
    node.SetLocalScale({scale, 0.0f});
}

void UnitViewOffsetsBase::TrySave(const Node& node, std::string_view visual) {
    const std::string key = TextCase::ToLower(visual);
    auto it = std::ranges::find(_rows, key, &Row::Visual);
    if (it == _rows.end()) {
        _rows.push_back(Row{key, {}, {}});
        it = std::prev(_rows.end());
    }
    it->Position = glm::vec2(node.LocalPosition());
    it->Scale = node.LocalScale();
}

bool UnitViewOffsetsBase::Load(const std::string& path) {
    DataFile file;
    if (!file.LoadFile(path)) {
        return false;
    }
    _rows.clear();
    file.CheckChildren(file.Root(), {"Row"});
    for (const pugi::xml_node node : file.Root().children("Row")) {
        file.CheckKeys(node, {"visual", "x", "y", "sx", "sy", "sz"});
        const auto visual = file.Required(node, "visual");
        if (!visual) {
            continue;
        }
        Row row{TextCase::ToLower(*visual),
                {file.Float(node, "x", 0.0f), file.Float(node, "y", 0.0f)},
                {file.Float(node, "sx", 1.0f), file.Float(node, "sy", 1.0f), file.Float(node, "sz", 1.0f)}};
        _rows.push_back(std::move(row));
    }
    return true;
}

UnitViewOffsets& UnitViewOffsets::Instance() {
    static UnitViewOffsets instance;
    return instance;
}

UnitSnapshotOffsets& UnitSnapshotOffsets::Instance() {
    static UnitSnapshotOffsets instance;
    return instance;
}

}  // namespace vh::presentation
