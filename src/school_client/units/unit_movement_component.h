#pragma once

#include <cstdint>
#include <deque>

#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

class MetaUnitModel;
class NodeModel;
class RoomModel;

/// Walks a unit to a node: room by room along the unit's rooms path, and inside each room over its node graph.
/// Each step moves the unit toward the next node at its speed; a node counts as reached once a step would no
/// longer bring the unit closer to it, so a step of any length ends on the far side of at most one node and never
/// swings back and forth. The doors between rooms open and close as the unit passes them.
class UnitMovementComponent final : public ComponentBaseOf<MetaUnitModel> {
public:
    explicit UnitMovementComponent(MetaUnitModel& unit) : ComponentBaseOf(unit) {}

    /// Raised when a walk ends at its destination; not when it is stopped.
    Signal<> Finished;

    /// Starts the walk to `dest`, which must lie in the last room of the unit's rooms path; otherwise the walk
    /// is dropped.
    void MoveTo(NodeModel* dest);
    /// Stops the walk where the unit stands, without `Finished`.
    void Free();
    void Interrupt() { Free(); }
    void Update(float deltaTime) override;

    /// A destination and the unit's `Moving` flag.
    [[nodiscard]] bool IsMoving() const;
    [[nodiscard]] NodeModel* DestNode() const { return _destNode.Get(); }
    [[nodiscard]] RoomModel* DestRoom() const;
    [[nodiscard]] NodeModel* NextNode() const { return _nextNode.Get(); }

private:
    void ProcessNextPart();
    void ProcessNextNode();
    void FinishMovement();
    void CheckDoors();
    /// The leg's next node, taken out of it; null when the leg is empty or holds only dead nodes.
    NodeModel* TakeFromLeg();

    std::deque<Ref<NodeModel>> _currentNodesPath;
    Ref<NodeModel> _destNode;
    Ref<NodeModel> _currentNode;
    Ref<NodeModel> _nextNode;
    Ref<NodeModel> _prevNode;
    glm::vec3 _nextNodePos{0.0f};
    glm::vec3 _nextNodeDir{0.0f};
    float _nextNodeSqrDist = 0.0f;
    /// Counts the walks begun and stopped, so that a step can tell when arriving started another one.
    uint64_t _walk = 0;
};

}  // namespace vh
