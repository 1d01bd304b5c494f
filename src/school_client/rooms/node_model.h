#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "characters/animation/animation_type.h"
#include "core/enums/room_enums.h"
#include "core/framework/model_base.h"
#include "school_model/navigation/graph_node.h"

namespace vh {

class MetaUnitModel;
class Node;
class NodeView;
class RoomModel;

/// One authored point inside a room: a job or queue place, an edge toward a neighbour, the front spot, a door or a
/// spawn point. Units stand on it and walk between such points over the room's node graph.
class NodeModel final : public ModelBase, public IModelWithNavigation {
public:
    NodeModel(uint8_t id, glm::vec3 position, RoomObjectType type, Direction direction,
              characters::AnimationType animation, uint8_t index);

    Signal<> UnitAdded;
    Signal<> BecameEmpty;
    /// Raised after either of the two above.
    Signal<> StateChanged;

    [[nodiscard]] uint8_t Id() const { return _id; }
    [[nodiscard]] const glm::vec3& Position() const { return _position; }
    [[nodiscard]] RoomObjectType Type() const { return _type; }
    [[nodiscard]] Direction GetDirection() const { return _direction; }
    [[nodiscard]] characters::AnimationType Animation() const { return _animation; }
    [[nodiscard]] uint8_t Index() const { return _index; }
    [[nodiscard]] const std::vector<uint8_t>& LinkedNodes() const { return _linkedNodes; }
    /// Links this node to the node with that id; a link to itself or one already listed is ignored.
    void AddLink(uint8_t id);

    [[nodiscard]] const Ref<RoomModel>& Room() const { return _room; }
    void SetRoom(RoomModel* room);

    /// The owning room's position; the node's own position is relative to it.
    glm::vec3 RoomPosition{0.0f};
    [[nodiscard]] glm::vec3 GlobalPosition() const { return _position + RoomPosition; }
    [[nodiscard]] bool IsEnvironmentNode() const { return _type == RoomObjectType::Environment; }
    /// A job place of a room that restores a need.
    [[nodiscard]] bool IsNeedsNode() const;

    [[nodiscard]] const std::vector<Ref<MetaUnitModel>>& CurrentUnits() const { return _currentUnits; }
    void AddUnit(MetaUnitModel& unit);
    void RemoveUnit(MetaUnitModel& unit);

    [[nodiscard]] const std::shared_ptr<GraphNode>& Node() const override { return _node; }
    const std::shared_ptr<GraphNode>& CreateNode() override;

    /// The same authored point with its own link list; no room, units or graph node.
    [[nodiscard]] std::shared_ptr<NodeModel> Clone() const;

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string ToString() const override;

    /// Moves the authored point (the node editor drags it).
    void SetPosition(const glm::vec3& position) { _position = position; }

    /// The node's marker in the node editor, or none.
    [[nodiscard]] NodeView* View() const { return _view.Get(); }
    /// Makes the marker under `parent` from the registered node view template and gives it this node.
    NodeView* InitView(vh::Node* parent);
    void DestroyView();

private:
    uint8_t _id = 0;
    glm::vec3 _position{0.0f};
    RoomObjectType _type = RoomObjectType::None;
    Direction _direction = Direction::None;
    characters::AnimationType _animation = characters::AnimationType::None;
    uint8_t _index = 0;
    std::vector<uint8_t> _linkedNodes;
    Ref<RoomModel> _room;
    std::vector<Ref<MetaUnitModel>> _currentUnits;
    std::shared_ptr<GraphNode> _node;
    Ref<NodeView> _view;
};

}  // namespace vh
