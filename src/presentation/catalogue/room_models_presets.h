#pragma once

#include <memory>
#include <vector>

#include "core/enums/room_enums.h"
#include "school_client/rooms/nodes_container_model.h"

namespace vh {

/// What the scene needs to show and fill one room type.
///
/// Its node layouts are kept per size (rooms of every level walk the level-1 layout of their size).
///
/// TODO(RoomAsset): the room templates per size and level, the template choice (by level for stairs only) and the
/// repair of missing templates at start.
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

private:
    RoomType _type = RoomType::None;
    std::vector<std::shared_ptr<NodesContainerModel>> _nodesContainers;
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

private:
    std::vector<std::shared_ptr<RoomModelPreset>> _presets;
};

}  // namespace vh
