/*
 * Walks a unit along its rooms path one leg at a time, a leg being the nodes to cross in the front
 * room plus, when another room follows, that room's entry node. ProcessNextPart builds the leg,
 * ProcessNextNode takes the next node from it and sets the heading, and Update steps the unit
 * there. When the leg is used up, Update drops the front room and asks for the next leg. Placing
 * the unit on a node can start or stop a walk, so the stepping code compares the walk counter
 * before and after and leaves the old walk alone if it changed.
 */
#include "school_client/units/unit_movement_component.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "base/logging/debug.h"
#include "core/tools/useful_extension_methods.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

namespace {

bool IsNavigation(const NodeModel* node, Direction side) {
    return node != nullptr && node->Type() == RoomObjectType::Navigation && node->GetDirection() == side;
}

bool IsDoor(const NodeModel* node) {
    return node != nullptr && node->Type() == RoomObjectType::Door;
}

// Rooms are compared by identity. A null node on either side gives false, so after a true answer
// both nodes can be used.
bool InOtherRoom(const NodeModel* node, const NodeModel* other) {
    return node != nullptr && other != nullptr && node->Room().Get() != other->Room().Get();
}

}  // namespace

bool UnitMovementComponent::IsMoving() const {
    const MetaUnitModel* unit = TypedModel().Get();
    return _destNode.Get() != nullptr && unit != nullptr && unit->HasFlag(UnitFlag::Moving);
}

RoomModel* UnitMovementComponent::DestRoom() const {
    const NodeModel* dest = _destNode.Get();
    return dest != nullptr ? dest->Room().Get() : nullptr;
}

void UnitMovementComponent::MoveTo(NodeModel* dest) {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    // A new walk starts from where the unit stands: nothing of the old one's nodes carries over.
    ++_walk;
    _currentNodesPath.clear();
    _currentNode = nullptr;
    _nextNode = nullptr;
    _prevNode = nullptr;
    _destNode = dest;
    const auto& path = unit->CurrentRoomsPath;
    // The unit's rooms path must be set before this call, since its last room is what the
    // destination's room is compared with. An empty path counts as unreachable even for a node in
    // the room the unit is in.
    const bool reachable = dest != nullptr && dest->Room() && !path.empty() && path.back().get() == dest->Room().Get();
    if (!reachable) {
        Free();
        return;
    }
    unit->SetFlag(UnitFlag::Moving);
    unit->ClearFlag(UnitFlag::DoingEnvironmentAction);
    // A unit already standing on the destination, with one room in its path, finishes here, so
    // Finished can be raised before MoveTo returns.
    ProcessNextPart();
}

// Leaves the rooms path and the unit's position alone. Raising the counter tells a step that is in
// the middle of placing the unit that its walk is over.
void UnitMovementComponent::Free() {
    ++_walk;
    _destNode = nullptr;
    _currentNode = nullptr;
    _nextNode = nullptr;
    _prevNode = nullptr;
    _currentNodesPath.clear();
    if (MetaUnitModel* unit = TypedModel().Get()) {
        unit->ClearFlag(UnitFlag::Moving);
        unit->ClearFlag(UnitFlag::RunningToDest);
    }
}

void UnitMovementComponent::FinishMovement() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    // The walk is cleared before the placement and the signal, so a walk begun by either of them
    // is not wiped out here.
    Free();
    // Standing now, the unit lands exactly on its node, turns its way and starts what the node is for.
    unit->PlaceAtNode(unit->CurrentNode(), false);
    Finished();
}

void UnitMovementComponent::ProcessNextPart() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr) {
        return;
    }
    auto& path = unit->CurrentRoomsPath;
    // Update removes a room once its leg is walked. With rooms A and B, the first leg ends on B's
    // entry node and A goes, the second ends on the destination and B goes, and the empty path
    // finishes the walk here.
    if (path.empty()) {
        FinishMovement();
        return;
    }
    auto* room = dynamic_cast<RoomModel*>(path.front().get());
    NodeModel* current = unit->CurrentNode();
    NodeModel* dest = _destNode.Get();
    if (room == nullptr || current == nullptr || dest == nullptr || current->Room().Get() != room) {
        return;  // the unit is not on this room's nodes: it keeps Moving until it is placed or sent elsewhere
    }
    std::vector<NodeModel*> leg;
    if (path.size() == 1) {
        if (current == dest) {
            FinishMovement();
            return;
        }
        const bool straight = unit->HasFlag(UnitFlag::StayInRoom) && room->Type() == RoomType::Entrance &&
                              current->Type() == RoomObjectType::Free && dest->Type() == RoomObjectType::Free;
        if (!straight) {
            leg = room->InnerNodes->GetPath(*current, *dest);
        }
        if (leg.empty()) {
            leg = {current, dest};  // a wandering step in the entrance, or two nodes the layout does not link
        }
    } else {
        auto* nextRoom = dynamic_cast<RoomModel*>(path[1].get());
        const Direction side = room->GetDirectionTo(nextRoom);
        // The two edge nodes face each other: a unit leaving to the right goes out by this room's
        // right node and in by the next room's left one.
        NodeModel* exit = room->InnerNodes->Find(RoomObjectType::Navigation, side);
        NodeModel* entry = nextRoom != nullptr ? nextRoom->InnerNodes->Find(RoomObjectType::Navigation,
                                                                             UsefulExtensionMethods::Opposite(side))
                                               : nullptr;
        if (exit == nullptr || entry == nullptr) {
            // Rooms joined in the building but not in their layouts: the walk cannot cross, so it stops here.
            Debug::LogWarning(fmt::format("{} cannot walk from {} to {}: no edge node", unit->ToString(),
                                          room->ToString(), nextRoom != nullptr ? nextRoom->ToString() : "none"));
            Free();
            return;
        }
        leg = exit == current ? std::vector<NodeModel*>{current} : room->InnerNodes->GetPath(*current, *exit);
        if (leg.empty()) {
            leg = {current, exit};
        }
        // The last step crosses into the next room. The unit's node must lie there once this room
        // is dropped, or the room check above would hold up the next leg.
        leg.push_back(entry);
    }
    _currentNodesPath.assign(leg.begin(), leg.end());
    ProcessNextNode();
}

NodeModel* UnitMovementComponent::TakeFromLeg() {
    while (!_currentNodesPath.empty()) {
        NodeModel* node = _currentNodesPath.front().Get();
        _currentNodesPath.pop_front();
        if (node != nullptr) {
            return node;
        }
    }
    return nullptr;
}

void UnitMovementComponent::ProcessNextNode() {
    MetaUnitModel* unit = TypedModel().Get();
    if (unit == nullptr || _currentNodesPath.empty()) {
        return;
    }
    // Null on the first step of a walk, as MoveTo cleared it: there is no arrival to handle yet.
    if (NodeModel* reached = _nextNode.Get()) {
        const uint64_t walk = _walk;
        unit->PlaceAtNode(reached, false);
        if (walk != _walk) {
            // Arriving started another walk or stopped this one; the new walk has set itself up.
            if (!IsMoving()) {
                Debug::Log("Oh no, zero path");
            }
            return;
        }
    }
    // Read after the placement, so that CheckDoors sees three nodes in a row: the one left, the
    // one stood on and the one ahead.
    _prevNode = _currentNode;
    _currentNode = unit->CurrentNode();
    NodeModel* next = TakeFromLeg();
    // A leg begins with the node the unit stands on. From A, B, C the first is dropped and the
    // unit heads for B.
    if (next != nullptr && next == _currentNode.Get()) {
        next = TakeFromLeg();
    }
    if (next == nullptr) {
        FinishMovement();
        return;
    }
    _nextNode = next;
    _nextNodePos = next->GlobalPosition();
    const glm::vec3 toNext = _nextNodePos - unit->Position();
    _nextNodeSqrDist = glm::dot(toNext, toNext);
    const float length = std::sqrt(_nextNodeSqrDist);
    // A node right where the unit stands has no way to it: it is reached on the next step.
    _nextNodeDir = length > 0.0f ? toNext / length : glm::vec3(0.0f);
    // A node straight above or below has no x difference and turns the unit left.
    unit->SetDirection(toNext.x > 0.0f ? Direction::Right : Direction::Left);
    CheckDoors();
}

void UnitMovementComponent::Update(float deltaTime) {
    MetaUnitModel* unit = TypedModel().Get();
    NodeModel* next = _nextNode.Get();
    if (unit == nullptr || next == nullptr || unit->HasFlag(UnitFlag::Dragging) || !unit->HasFlag(UnitFlag::Moving) ||
        unit->HasFlag(UnitFlag::PlayingTransitionAnim)) {
        return;
    }
    const glm::vec3 candidate = unit->Position() + _nextNodeDir * unit->Speed() * deltaTime;
    const glm::vec3 remaining = _nextNodePos - candidate;
    const float sqrDist = glm::dot(remaining, remaining);
    // The stored value is the smallest squared distance so far. With the node 1.0 away and steps
    // of 0.6, the distances left are 0.4, then 0.2 on the far side, then 0.8. The squares 0.16 and
    // 0.04 are accepted, 0.64 is not, and the node counts as reached.
    if (sqrDist < _nextNodeSqrDist) {
        _nextNodeSqrDist = sqrDist;
        unit->SetPosition(candidate);
        return;
    }
    // Not closer any more: the node is reached, and the unit stays where it is this step.
    if (!_currentNodesPath.empty()) {
        ProcessNextNode();
        return;
    }
    const uint64_t walk = _walk;
    unit->PlaceAtNode(next, false);
    // The rooms path may now belong to another walk, and erasing its front would lose a room not
    // yet walked.
    if (walk != _walk) {
        return;
    }
    auto& path = unit->CurrentRoomsPath;
    if (!path.empty()) {
        path.erase(path.begin());
    }
    ProcessNextPart();
}

// A door between two rooms is worked through the left room, by the index of that room's right edge
// node. Going right from A to B, A opens it from its own right node and closes it once the unit
// stands on B's left node. Going left, the unit on B's left node has A open it, and A closes it
// when the unit reaches A's right node.
void UnitMovementComponent::CheckDoors() {
    NodeModel* current = _currentNode.Get();
    const NodeModel* next = _nextNode.Get();
    NodeModel* prev = _prevNode.Get();
    if (current == nullptr) {
        return;
    }
    RoomModel* room = current->Room().Get();
    if (current->Type() == RoomObjectType::Navigation) {
        if (current->GetDirection() == Direction::Right) {
            // The room check matters because a room's own left and right nodes can follow each
            // other in a leg; crossing between those passes no door.
            if (IsNavigation(next, Direction::Left) && InOtherRoom(next, current)) {
                if (room != nullptr) {
                    room->OpenDoor(current->Index());
                }
            } else if (IsNavigation(prev, Direction::Left) && room != nullptr) {
                room->CloseDoor(current->Index());
            }
        } else if (current->GetDirection() == Direction::Left) {
            if (IsNavigation(next, Direction::Right) && InOtherRoom(next, current)) {
                if (RoomModel* nextRoom = next->Room().Get()) {
                    nextRoom->OpenDoor(next->Index());
                }
            } else if (IsNavigation(prev, Direction::Right)) {
                if (RoomModel* prevRoom = prev->Room().Get()) {
                    prevRoom->CloseDoor(prev->Index());
                }
            }
        }
        return;
    }
    if (current->Type() == RoomObjectType::Door && room != nullptr) {
        if (IsDoor(next)) {
            room->OpenDoor(current->Index());
        }
        if (IsDoor(prev)) {
            room->CloseDoor(current->Index());
        }
    }
}

}  // namespace vh
