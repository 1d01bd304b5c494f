/*
 * Prepares a room's look for use and reads what its template authors. Created fills in the touch
 * targets and picks the decoration, and must have run before SetTouchTargetViewAndModel, which
 * reaches only the targets already listed. ReadNodes and ApplyName serve the template side: one
 * gathers the node records, the other takes size, type and level from a name.
 */
#include "school_client/views/rooms/room_asset.h"

#include <charconv>
#include <string>

#include "base/reflection.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_client/views/rooms/node_record.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomAsset);

namespace {

// Empty parts are kept: "A__B" gives "A", "" and "B", and an empty name gives one empty part. The
// parts point into the name's characters, so they must not outlive it.
std::vector<std::string_view> SplitName(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = name.find('_', at);
        parts.push_back(name.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) {
            return parts;
        }
        at = next + 1;
    }
}

}  // namespace

void RoomAsset::Created() {
    // Targets listed in the template win over the search, and a second call adds no duplicates.
    if (_touchTargets.empty()) {
        for (TouchTarget* target : GetNode().GetComponentsInChildren<TouchTarget>(true)) {
            _touchTargets.emplace_back(target);
        }
    }
    if (GameResources::IsLoaded()) {
        _skin = GameResources::Me().DecorationSkin;
    }
    if (Node* decoration = _decorObj.Get()) {
        decoration->SetActive(_skin > DecorationAssetSkin::Default);
    }
}

void RoomAsset::SetTouchTargetViewAndModel(ITouchable* view, ModelBase* model) {
    for (const Ref<TouchTarget>& target : _touchTargets) {
        if (TouchTarget* touch = target.Get()) {
            touch->Touchable = view;
            touch->Model = model;
        }
    }
}

std::shared_ptr<NodesContainerModel> RoomAsset::ReadNodes() const {
    auto nodes = std::make_shared<NodesContainerModel>(_size, _level);
    for (const NodeRecord* record : GetNode().GetComponentsInChildren<NodeRecord>(true)) {
        nodes->Add(record->MakeNode());
    }
    return nodes;
}

void RoomAsset::ApplyName(std::string_view name) {
    const std::vector<std::string_view> parts = SplitName(name);
    if (parts.size() < 3) {
        return;
    }
    if (const auto type = EnumParse<RoomType>(parts[2], true)) {
        _type = *type;
    }
    if (const auto size = EnumParse<RoomSize>(parts[1], true)) {
        _size = *size;
    }
    if (parts.size() == 3) {
        _level = 1;
        return;
    }
    std::string level(parts[3]);
    if (const std::size_t lvl = level.find("lvl"); lvl != std::string::npos) {
        level.erase(lvl, 3);
    }
    // The whole rest must be a number that fits in a byte: "lvl3" leaves "3" and sets level 3,
    // while "lvl300" overflows and "lvl3a" stops before its end, so both keep the old level.
    uint8_t value = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), value);
    if (!level.empty() && error == std::errc() && end == level.data() + level.size()) {
        _level = value;
    }
}

}  // namespace vh
