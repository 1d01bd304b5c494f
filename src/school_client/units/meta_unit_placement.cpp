// Where a unit stands and where it walks: placement on room nodes, the plan of a walk over rooms and nodes, and
// what arriving at a node starts.
#include <stdexcept>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/free_unit_component.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/unit_movement_component.h"
#include "school_model/meta/global_model.h"
#include "school_model/navigation/navigation_logic.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"

namespace vh {

namespace {

// Shares ownership with the room's existing owner, so the room must already be held by a shared
// pointer; otherwise `shared_from_this` throws.
std::shared_ptr<RoomModelBase> Shared(RoomModel& room) {
    return std::static_pointer_cast<RoomModelBase>(room.shared_from_this());
}

}  // namespace

// A unit without the walking component counts as standing, so `PlaceAtNode` moves it onto the node
// at once.
bool MetaUnitModel::IsMoving() const {
    return _movement != nullptr && _movement->IsMoving();
}

RoomModel* MetaUnitModel::MovementDestRoom() const {
    return _movement != nullptr ? _movement->DestRoom() : nullptr;
}

void MetaUnitModel::InterruptMovement() {
    if (_movement != nullptr) {
        _movement->Free();
    }
}

void MetaUnitModel::RemoveFromNodes() {
    if (NodeModel* node = CurrentNode()) {
        node->RemoveUnit(*this);
    }
}

// The steps depend on their order: the old node is left while `CurrentNode` still returns it, a
// walk is stopped before its state is read, and the new node is booked before anything starts
// there. Placing the unit again on its own node skips the leaving steps, so its queue place and
// job stay untouched.
void MetaUnitModel::PlaceAtNode(NodeModel* node, bool interruptMovement) {
    if (node == nullptr) {
        Debug::LogError("Cant place at null node");
        return;
    }
    if (NodeModel* old = CurrentNode(); old != nullptr && old != node) {
        old->RemoveUnit(*this);
        if (HasFlag(UnitFlag::StayingInQueue)) {
            LeaveQueueForNode(*old, *node);
        }
        if (old->IsEnvironmentNode()) {
            ClearFlag(UnitFlag::DoingEnvironmentAction);
            ClearFlag(UnitFlag::IsOnTrainingNode);
            OnLeaveEnvironmentNode(old);
        }
    }
    if (interruptMovement && IsMoving()) {
        _movement->Free();
    }
    // Read after the possible `Free`, so an interrupted unit is treated as standing and gets its
    // position, direction and node action below. One still walking returns after the booking, and
    // an environment node it merely passes starts nothing.
    const bool moving = IsMoving();
    _currentNode = node;
    if (RoomModel* room = node->Room().Get()) {
        SetCurrentRoom(Shared(*room));
    }
    node->AddUnit(*this);
    if (moving) {
        return;
    }
    SetPosition(node->GlobalPosition());
    if (node->GetDirection() != ::vh::Direction::None) {
        SetDirection(node->GetDirection());
    }
    if (node->IsEnvironmentNode()) {
        ApplyEnvironmentNode(*node);
    }
}

// Decides what a step from one node to another means for a queued unit. Leaving the room gives the
// place up, reaching the queue place it was sent to reports the move, and any other node of the
// room gives the place up unless the unit is walking to a queue place. Sent from place 3 to place
// 1, it passes place 2 without a report and reports once at place 1.
void MetaUnitModel::LeaveQueueForNode(const NodeModel& oldNode, const NodeModel& newNode) {
    const auto queues = Models::Get<Queues>();
    RoomModel* oldRoom = oldNode.Room().Get();
    if (queues == nullptr || oldRoom == nullptr) {
        return;
    }
    if (newNode.Room().Get() != oldRoom) {
        queues->OnUnitLeavedQueue(*oldRoom, *this);
        return;
    }
    const NodeModel* dest = _movement != nullptr ? _movement->DestNode() : nullptr;
    if (newNode.Type() == RoomObjectType::QueuePlace) {
        // Only the place the unit was sent to moves the queue up; passing another one on the way does not.
        if (HasFlag(UnitFlag::Moving) && dest != nullptr && dest->Id() == newNode.Id()) {
            queues->OnUnitMovedInQueue(*oldRoom, *this);
        }
        return;
    }
    // Keeps the place of a unit that crosses, say, the front spot on its way to a queue place.
    if (!(HasFlag(UnitFlag::Moving) && dest != nullptr && dest->Type() == RoomObjectType::QueuePlace)) {
        queues->OnUnitLeavedQueue(*oldRoom, *this);
    }
}

void MetaUnitModel::ApplyEnvironmentNode(NodeModel& node) {
    RoomModel* room = node.Room().Get();
    // Indices count from 0: with a maximum population of 3, index 2 goes on and index 3 stops
    // here, before any flag changes.
    if (room == nullptr || node.Index() >= room->GetMaxPopulation()) {
        return;  // a place the room's level does not open yet starts nothing
    }
    SetFlag(UnitFlag::DoingEnvironmentAction);
    ClearFlag(UnitFlag::RunningToDest);
    ClearFlag(UnitFlag::MovingToNewEnvironment);
    if (room->PurposeType() == RoomPurposeType::Trains) {
        // Standing on a place of a training room is not enough: the room must train the very skill
        // the unit's balance names.
        if (room->PurposeParam() == CachedBalance.TrainingSkill) {
            SetFlag(UnitFlag::IsOnTrainingNode);
        }
    } else if (room->PurposeType() == RoomPurposeType::Restores) {
        SetFlag(UnitFlag::RestoringNeed);
        ClearFlag(UnitFlag::TryingRestoreNeed);
    }
    if (room->Type() == RoomType::Portal) {
        // A unit reaching a place of the portal leaves the school for good, once its own placement is over.
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
            [weak = weak_from_this()] {
                // The action holds only a weak pointer, so waiting does not keep the unit alive.
                // If the unit is gone by then nothing happens; otherwise this lock keeps it alive
                // through the call.
                const auto unit = weak.lock();
                const auto global = Models::Get<GlobalModel>();
                if (unit != nullptr && global != nullptr) {
                    global->AnnihilateUnit(*unit);
                }
            },
            0));
    }
}

// Gives up the unit's place in a needs room and calls the next in the queue to it. A walk without
// a destination room, or one that ends in this same room, keeps the place booked.
void MetaUnitModel::OnLeaveEnvironmentNode(NodeModel* node) {
    if (node == nullptr) {
        return;
    }
    if (HasFlag(UnitFlag::Moving)) {
        const RoomModel* dest = MovementDestRoom();
        if (dest == nullptr || dest == node->Room().Get()) {
            return;
        }
    }
    if (!node->IsNeedsNode()) {
        return;
    }
    RoomModel* room = node->Room().Get();
    const auto jobs = Models::Get<JobRooms>();
    if (room == nullptr || jobs == nullptr) {
        return;
    }
    // The place has to be released before the next unit is fetched, because in a restoring room
    // `GoToNode` books this same index for that unit.
    jobs->UnAssign(*room, node->Index());
    if (const auto queues = Models::Get<Queues>()) {
        if (auto* next = dynamic_cast<MetaUnitModel*>(queues->TryGetNextUnit(*room).get())) {
            next->GoToNode(*node);
        }
    }
}

void MetaUnitModel::PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue) {
    if (HasFlag(UnitFlag::Dragging)) {
        return;
    }
    MetaUnitModelBase::PlaceAtRoom(targetRoom, placeInQueue);
    auto* room = dynamic_cast<RoomModel*>(targetRoom.get());
    if (room == nullptr) {
        return;
    }
    // Raised even if the unit was in this room already; `OnRoomChanged` raises the same signal for
    // a change of room.
    PlacedInRoom()(*this, room);
    const bool newcomer = HasFlag(UnitFlag::WaitingForDestiny) && room->Type() == RoomType::Entrance;
    NodeModel* node =
        room->InnerNodes->Find(newcomer ? RoomObjectType::UnitSpawn : RoomObjectType::FrontFace, ::vh::Direction::None);
    // Without a node the unit just takes the room's own position, and the walk to a queue place
    // below is skipped.
    if (node == nullptr) {
        SetPosition(room->Position);
        return;
    }
    PlaceAtNode(node, false);
    const auto queues = Models::Get<Queues>();
    // Place 0 is a real queue place; -1 stands for none and is also used when there are no queues.
    // The walk starts from the node the unit was just put on.
    if (const int place = queues != nullptr ? queues->GetPlaceInQueue(*room, *this) : -1; place >= 0) {
        GoToRoom(*room, RoomObjectType::QueuePlace, place);
    }
}

void MetaUnitModel::Spawn(NodeModel* node) {
    MetaModel* meta = Meta();
    auto* entrance = meta != nullptr ? dynamic_cast<RoomModel*>(meta->Building().Entrance().get()) : nullptr;
    if (node == nullptr && entrance != nullptr) {
        node = entrance->InnerNodes->Find(RoomObjectType::UnitSpawn, ::vh::Direction::None);
    }
    if (node != nullptr) {
        PlaceAtNode(node, false);
    } else if (entrance != nullptr) {
        // An entrance without its spawn point still takes the unit in, at its front spot or its corner.
        PlaceAtRoom(Shared(*entrance), false);
    }
    // Set after the placement, since arriving on an environment node clears this flag.
    SetFlag(UnitFlag::RunningToDest);
    if (entrance != nullptr) {
        GoToRoom(*entrance, entrance->InnerNodes->Find(RoomObjectType::Door, ::vh::Direction::Right), {});
    }
}

void MetaUnitModel::FinishLoading() {
    if (HasFlag(UnitFlag::IsFree) || HasFlag(UnitFlag::OnMission)) {
        return;
    }
    auto* room = dynamic_cast<RoomModel*>(CurrentRoom().get());
    if (room == nullptr) {
        return;
    }
    // A job wins over a queue place. The return below applies even when the node is not found, so
    // a unit with a job never falls through to the queue or is set free.
    if (JobRoom() != nullptr && JobRoomPlace() >= 0) {
        if (NodeModel* node = room->InnerNodes->Find(RoomObjectType::Environment, JobRoomPlace())) {
            PlaceAtNode(node, false);
        }
        return;
    }
    if (QueuePlace >= 0) {
        if (NodeModel* node = room->InnerNodes->Find(RoomObjectType::QueuePlace, QueuePlace)) {
            PlaceAtNode(node, false);
        }
        return;
    }
    // Neither a job nor a queue: saved while it was still walking in from the spawn point, before it became free
    // at the door. It goes on as it would have a moment later.
    if (const auto free = Get<FreeUnitComponent>(); free != nullptr && room->Type() == RoomType::Entrance) {
        free->MakeFree(room, true, true);
    }
}

// The other `GoToRoom` overloads and `GoToNode` end here. It settles the room path, books the
// target and only then starts the walk. A null node means the room's front spot.
void MetaUnitModel::GoToRoom(RoomModel& room, NodeModel* node, std::vector<std::shared_ptr<RoomModelBase>> path) {
    if (HasFlag(UnitFlag::Dragging) || _movement == nullptr) {
        return;
    }
    // Repeating the order for the node already walked to changes nothing, so the running walk
    // keeps its path.
    if (node != nullptr && IsMoving() && _movement->DestNode() == node) {
        return;
    }
    if (path.empty()) {
        const NodeModel* current = CurrentNode();
        // The room of the node the unit stands on goes before `CurrentRoom`, which is the fallback
        // off the node graph. Within one room the path is that room alone; with no starting room
        // it stays empty.
        RoomModelBase* from = current != nullptr && current->Room() ? current->Room().Get() : CurrentRoom().get();
        if (from == &room) {
            path.push_back(Shared(room));
        } else if (from != nullptr) {
            for (RoomModelBase* step : NavigationLogic::GetPath<RoomModelBase>(*from, room)) {
                if (step != nullptr) {
                    path.push_back(step->shared_from_this());
                }
            }
        }
    }
    CurrentRoomsPath = std::move(path);
    if (node != nullptr) {
        // The place is booked when the unit sets out, not when it arrives.
        // `OnLeaveEnvironmentNode` is the counterpart that releases it.
        if (node->IsEnvironmentNode() && room.PurposeType() == RoomPurposeType::Restores) {
            if (const auto jobs = Models::Get<JobRooms>()) {
                jobs->Assign(Shared(room), SharedUnit(), node->Index());
            }
        } else if (node->Type() == RoomObjectType::QueuePlace) {
            SetFlag(UnitFlag::StayingInQueue);
        }
    } else {
        node = room.InnerNodes->Find(RoomObjectType::FrontFace, ::vh::Direction::None);
    }
    _movement->MoveTo(node);
}

void MetaUnitModel::GoToRoom(RoomModel& room, RoomObjectType type, int index) {
    GoToRoom(room, room.InnerNodes->Find(type, index), {});
}

void MetaUnitModel::GoToNode(NodeModel& node) {
    if (RoomModel* room = node.Room().Get()) {
        GoToRoom(*room, &node, {});
    }
}

void MetaUnitModel::GoToRoom(const std::shared_ptr<RoomModelBase>& target,
                             std::vector<std::shared_ptr<RoomModelBase>> path, bool toEnvironment) {
    auto* room = dynamic_cast<RoomModel*>(target.get());
    if (room == nullptr) {
        return;
    }
    NodeModel* dest = nullptr;
    if (toEnvironment) {
        // A needs room gets no place yet: the unit heads for the navigation node on the side it
        // comes from, and `OnNeedsRoomEntered` picks a place once it is inside. For a path of A
        // then B, that is B's side facing A. A path of fewer than two rooms has no such side and
        // leads to the front spot.
        if (!room->IsNeedsRoom()) {
            dest = room->GetFreeEnvironmentNode();
        } else if (path.size() >= 2) {
            const ::vh::Direction side = path.back()->GetDirectionTo(path[path.size() - 2].get());
            dest = room->InnerNodes->Find(RoomObjectType::Navigation, side);
        }
    }
    if (dest == nullptr) {
        dest = room->InnerNodes->Find(RoomObjectType::FrontFace, ::vh::Direction::None);
    }
    GoToRoom(*room, dest, std::move(path));
}

// Only starts the walk; the queue hears of the move from `LeaveQueueForNode` when the unit reaches
// the place.
void MetaUnitModel::OnQueuePlaceChanged(int newPlace) {
    if (auto* room = dynamic_cast<RoomModel*>(CurrentRoom().get())) {
        GoToRoom(*room, RoomObjectType::QueuePlace, newPlace);
    }
}

void MetaUnitModel::OnRoomChanged() {
    MetaUnitModelBase::OnRoomChanged();
    auto* room = dynamic_cast<RoomModel*>(CurrentRoom().get());
    PlacedInRoom()(*this, room);
    // A needs room that is merely crossed on the way elsewhere must not give the unit a place or
    // queue it.
    if (room != nullptr && room->IsNeedsRoom() && room == MovementDestRoom()) {
        OnNeedsRoomEntered(*room);
    }
}

// Redirects the walk to a free place, or else to a queue place. With neither, the unit keeps its
// present destination.
void MetaUnitModel::OnNeedsRoomEntered(RoomModel& room) {
    if (NodeModel* node = room.GetFreeEnvironmentNode()) {
        GoToNode(*node);
        return;
    }
    const auto queues = Models::Get<Queues>();
    if (queues == nullptr || !queues->HasFreePlaces(room)) {
        return;
    }
    const int place = queues->TryPlaceInQueue(room, SharedUnit());
    if (NodeModel* node = place >= 0 ? room.InnerNodes->Find(RoomObjectType::QueuePlace, place) : nullptr) {
        GoToNode(*node);
    }
}

// Refuses when the unit is already being served. The checks use `CurrentNeed`, while `param` is
// only handed on to the base.
bool MetaUnitModel::TryToGoRestoreNeed(UnitParam param) {
    const UnitParam need = CurrentNeed();
    if (need == UnitParam::Health && HasFlag(UnitFlag::Battling)) {
        return false;
    }
    // While walking, only the destination counts: passing through a suitable room does not stop
    // the search.
    if (HasFlag(UnitFlag::Moving)) {
        // Already on the way to a room for it: a second search could book a second place.
        const RoomModel* dest = MovementDestRoom();
        if (dest != nullptr && dest->PurposeType() == RoomPurposeType::Restores && dest->PurposeParam() == need) {
            return false;
        }
    } else if (const auto& room = CurrentRoom();
               room != nullptr && room->PurposeType() == RoomPurposeType::Restores && room->PurposeParam() == need) {
        return false;
    }
    return MetaUnitModelBase::TryToGoRestoreNeed(param);
}

// Ends the restoring and sends the unit back to its job place. An AI unit returns false with its
// flags and needs unchanged.
bool MetaUnitModel::OnBaseNeedFulfilled(UnitParam param) {
    if (HasFlag(UnitFlag::IsAi)) {
        return false;
    }
    ClearFlag(UnitFlag::RestoringNeed);
    std::erase(CurrentNeeds, param);
    // Health needs no walk back, so this returns before the job lookup, which throws for a unit
    // without a job room.
    if (param == UnitParam::Health) {
        return true;
    }
    const auto jobs = Models::Get<JobRooms>();
    const auto [jobRoom, place] =
        jobs != nullptr ? jobs->GetCurrentJobRoomAndPlace(*this) : std::pair<std::shared_ptr<RoomModelBase>, int>{};
    auto* room = dynamic_cast<RoomModel*>(jobRoom.get());
    if (room == nullptr) {
        throw std::runtime_error(fmt::format("No job room for {}", ToString()));
    }
    GoToRoom(*room, RoomObjectType::Environment, place);
    return true;
}

}  // namespace vh
