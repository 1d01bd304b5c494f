/*
 * Holds one point of a room's layout together with the units standing on it, its links to other
 * points, its graph node and its editor marker. Links are kept as ids and become graph connections
 * only when the owning container resolves them. Adding and removing units raises signals, so
 * listeners need not poll the unit list.
 */
#include "school_client/rooms/node_model.h"

#include "engine/scene/node.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/views/rooms/dormant/node_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/reflection.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

NodeModel::NodeModel(uint8_t id, glm::vec3 position, RoomObjectType type, Direction direction,
                     characters::AnimationType animation, uint8_t index)
    : _id(id), _position(position), _type(type), _direction(direction), _animation(animation), _index(index) {}

void NodeModel::SetRoom(RoomModel* room) {
    _room = room;
}

void NodeModel::AddLink(uint8_t id) {
    if (id != _id && std::find(_linkedNodes.begin(), _linkedNodes.end(), id) == _linkedNodes.end()) {
        _linkedNodes.push_back(id);
    }
}

bool NodeModel::IsNeedsNode() const {
    return IsEnvironmentNode() && _room && _room->IsNeedsRoom();
}

void NodeModel::AddUnit(MetaUnitModel& unit) {
    // Units that are gone no longer stand anywhere.
    std::erase_if(_currentUnits, [](const Ref<MetaUnitModel>& ref) { return ref == nullptr; });
    // A unit already listed is not added again and raises no signal, so repeated calls are
    // harmless to listeners.
    if (std::find(_currentUnits.begin(), _currentUnits.end(), &unit) != _currentUnits.end()) {
        return;
    }
    _currentUnits.emplace_back(unit);
    UnitAdded();
    StateChanged();
}

void NodeModel::RemoveUnit(MetaUnitModel& unit) {
    auto it = std::find(_currentUnits.begin(), _currentUnits.end(), &unit);
    if (it == _currentUnits.end()) {
        return;
    }
    _currentUnits.erase(it);
    // Dead references go before the empty test. With one live unit and one that is gone, removing
    // the live one leaves no entries and still raises BecameEmpty. With two live units, removing
    // one raises nothing.
    std::erase_if(_currentUnits, [](const Ref<MetaUnitModel>& ref) { return ref == nullptr; });
    if (_currentUnits.empty()) {
        BecameEmpty();
        StateChanged();
    }
}

const std::shared_ptr<GraphNode>& NodeModel::CreateNode() {
    // Made on first use and then reused: the container calls this for each link, and all
    // connections must gather on the same graph node.
    if (_node == nullptr) {
        _node = std::make_shared<GraphNode>(*this);
    }
    return _node;
}

std::shared_ptr<NodeModel> NodeModel::Clone() const {
    auto clone = std::make_shared<NodeModel>(_id, _position, _type, _direction, _animation, _index);
    // Ids, not pointers, are copied, so the links resolve to the sibling copies inside the cloned
    // container.
    clone->_linkedNodes = _linkedNodes;
    return clone;
}

std::string NodeModel::Name() const {
    return fmt::format("{0} {1}({2}) node", EnumName(_type), _index, EnumName(_direction));
}

std::string NodeModel::ToString() const {
    return _room ? fmt::format("{0} of {1}", Name(), _room->ToString()) : Name();
}

NodeView* NodeModel::InitView(vh::Node* parent) {
    // The old marker is destroyed first, so a node has at most one. If no new one can be made, the
    // view stays null.
    DestroyView();
    NodeView* view = Prefabs::CopyPrefab<NodeView>(parent);
    if (view == nullptr && parent != nullptr) {
        view = &parent->CreateChild("Node").AddComponent<NodeView>();  // the editor works without a template too
    }
    if (view != nullptr) {
        _view = view;
        view->SetNode(*this);
    }
    return view;
}

void NodeModel::DestroyView() {
    if (NodeView* view = View()) {
        view->GetNode().Destroy();
    }
    _view = nullptr;
}

}  // namespace vh
