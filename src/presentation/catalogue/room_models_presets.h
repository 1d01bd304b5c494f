#pragma once

#include <memory>
#include <vector>

#include "core/enums/room_enums.h"

namespace vh {

/// What the scene needs to show and fill one room type.
///
/// TODO(ClientSchool): the preset is a room model of its type (floor 0, cell 0, small, level 1) and carries the
/// room templates and node layouts per size and level, with the template choice, the layout choice and the repair
/// of missing templates at start.
class RoomModelPreset final {
public:
    explicit RoomModelPreset(RoomType type) : _type(type) {}
    [[nodiscard]] RoomType Type() const { return _type; }

private:
    RoomType _type = RoomType::None;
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
