#pragma once

#include <memory>
#include <vector>

#include "core/enums/room_enums.h"
#include "school_client/rooms/nodes_container_model.h"

namespace vh {

class RoomAsset;

/// What the scene needs to show and fill one room type: its room templates per size and level, and its node
/// layouts per size (rooms of every level walk the level-1 layout of their size).
class RoomModelPreset final {
public:
    explicit RoomModelPreset(RoomType type) : _type(type) {}
    [[nodiscard]] RoomType Type() const { return _type; }

    /// Adds an authored layout, tagged with its size and level.
    void AddNodes(std::shared_ptr<NodesContainerModel> nodes) { _nodesContainers.push_back(std::move(nodes)); }
    [[nodiscard]] const std::vector<std::shared_ptr<NodesContainerModel>>& NodesContainers() const {
        return _nodesContainers;
    }

    /// The layout for rooms of that size: a private copy when `clone` is set, as every room asks; without it the
    /// preset's own layout, which the node editor edits. A size with no level-1 layout takes a copy of the level-0
    /// one or of any other of its size; a size with no layout at all gets an empty one. `level` takes no part.
    std::shared_ptr<NodesContainerModel> GetNodes(RoomSize size, uint8_t level, bool clone);

    /// Adds a room template of this type; a null one stands for a template that could not be found.
    void AddAsset(const RoomAsset* asset) { _assets.push_back(asset); }
    [[nodiscard]] const std::vector<const RoomAsset*>& Assets() const { return _assets; }
    /// The template of that size; only stairs choose by level (their level is their place: 1 bottom, 2 middle, 3
    /// top), every other type wears its level-1 look. A size without a template falls back to the first one; no
    /// template at all gives null. Both are logged.
    [[nodiscard]] const RoomAsset* GetAsset(RoomSize size, uint8_t level) const;
    /// An empty list, or one with a missing template, is replaced by every registered template of the type; the list
    /// is then sorted by level.
    void FixNullPrefabs();

private:
    RoomType _type = RoomType::None;
    std::vector<std::shared_ptr<NodesContainerModel>> _nodesContainers;
    std::vector<const RoomAsset*> _assets;
};

/// The room presets of the resource catalogue, at most one per room type.
class RoomModelsPresets final {
public:
    /// The preset of that type, or null; never creates one.
    [[nodiscard]] std::shared_ptr<RoomModelPreset> GetRoomPreset(RoomType type) const;
    /// The preset of that type; when there is none and `createIfNotExists` is set, a new one is made, appended and
    /// reported through `justCreated`.
    std::shared_ptr<RoomModelPreset> GetRoomPreset(RoomType type, bool createIfNotExists, bool& justCreated);

    [[nodiscard]] const std::vector<std::shared_ptr<RoomModelPreset>>& Presets() const { return _presets; }

    /// Fills the presets from the registered room templates, in catalogue order: each template joins the preset of
    /// its type (made for the first of a type) with the node layout it authors for its size and level.
    void ReadTemplates();
    /// Every preset repairs its template list, at game start.
    void FixNullPrefabs();

private:
    std::vector<std::shared_ptr<RoomModelPreset>> _presets;
};

}  // namespace vh
