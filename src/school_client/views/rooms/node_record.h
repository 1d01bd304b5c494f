#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "base/reflection.h"
#include "characters/animation/animation_type.h"
#include "core/enums/room_enums.h"
#include "engine/scene/component.h"

namespace vh {

class NodeModel;

/// One authored point of a room's node layout, written in the room's template: the room presets read every record
/// of a template into the layout of the template's size.
class NodeRecord final : public ComponentOf<NodeRecord> {
public:
    static constexpr std::string_view kTypeName = "NodeRecord";

    /// The node this record authors, without a room.
    [[nodiscard]] std::shared_ptr<NodeModel> MakeNode() const;
    [[nodiscard]] uint8_t Id() const { return _id; }

private:
    uint8_t _id = 0;
    /// Relative to the room's lower left corner.
    glm::vec3 _position{0.0f};
    RoomObjectType _type = RoomObjectType::None;
    Direction _direction = Direction::None;
    characters::AnimationType _animation = characters::AnimationType::None;
    uint8_t _index = 0;
    std::vector<uint8_t> _linkedNodes;
    VH_FIELDS(NodeRecord, _id, _position, _type, _direction, _animation, _index, _linkedNodes);
};

}  // namespace vh
