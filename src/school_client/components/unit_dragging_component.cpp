/*
 * Carries one unit at a time from pick-up to drop. StartDraggingUnit shows the swinging copy, sets
 * up the camera, subscribes to touches and raises the DraggingUnit flag; Update then follows the
 * finger and judges the room under it. A release ends in StopDragging, a lost touch or a move to
 * the background in CancelDragging, and both run EndCarry, then the move if there is one, then
 * FinishDrag. That order matters: the moves still read the carried unit and the overlapped room,
 * which FinishDrag clears. A drop rewrites the assignments in JobRooms first and then sends the
 * units to their nodes.
 */
#include "school_client/components/unit_dragging_component.h"

#include "core/framework/models.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/collision_component.h"
#include "school_client/components/drag_container.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/units/free_unit_component.h"
#include "school_client/units/unit_movement_component.h"
#include "school_client/views/rooms/room_view.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"

namespace vh {

namespace {

/// How long the carried copy takes to pop in under the finger.
constexpr float kPopInSeconds = 0.1f;

}  // namespace

UnitDraggingComponent::~UnitDraggingComponent() = default;

// Finds the sibling components and prepares the container once, so that a pick-up only has to fill
// it. A container set beforehand is kept as it is, and without a view root none is made, which is
// why the later code tests it before each use.
void UnitDraggingComponent::Start() {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    _sceneInteractionComponent = meta->Get<SceneInteractionComponent>().get();
    _collisionComponent = meta->Get<CollisionComponent>().get();
    if (Container.Get() == nullptr && meta->ViewRoot != nullptr) {
        // Its template sets the swing; without one the container is made bare, with the default swing.
        DragContainer* container = Prefabs::CopyPrefab<DragContainer>(meta->ViewRoot, "DragContainer", false);
        if (container == nullptr) {
            container = &meta->ViewRoot->CreateChild("DragContainer").AddComponent<DragContainer>();
        }
        Container = container;
        Container->Init();
        container->GetNode().SetActive(false);
    }
    _flagConnection = meta->FlagChanged.Connect([this](MetaFlag flag, bool active) { OnFlagChanged(flag, active); });
    _started = true;
}

// Every refusal comes before the first change, so a refused call leaves the camera, the flags and
// the selection as they were. From there on the carry is set up completely within this call.
void UnitDraggingComponent::StartDraggingUnit(MetaUnitModel& unit) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || GameInput::IsDragging || meta->HasFlag(MetaFlag::IgnoreUnitDrag) ||
        DraggingUnit.Get() != nullptr || (meta->IsHardTutorial() && AllowedUnit.Get() != &unit) || unit.IsBusy()) {
        return;
    }
    if (meta->HasFlag(MetaFlag::DraggingGhost) && Container.Get() != nullptr) {
        Container->Stop();
    }
    DraggingUnit = &unit;
    if (DragContainer* container = Container.Get()) {
        container->Stop();
        container->InitUnit(unit, Direction::Up).StarAt(glm::vec2(GameInput::TouchWorldPos)).PlayScale(kPopInSeconds);
    }
    // A carry ends the halls display. The flag, the rooms' state, the units' look and the camera's
    // depth offset belong together and are all put back here.
    if (meta->HasFlag(MetaFlag::ShowingHalls)) {
        meta->ClearFlag(MetaFlag::ShowingHalls);
        meta->Building().SetRoomsState(false);
        meta->Units().UpdateUnitsViewStateByShowingHalls(std::nullopt);
        GameCamera::SetZOffset(0.0f);
    }
    if (GameCamera::Instance() != nullptr) {
        // The hard tutorial sets the camera window at once, while normal play eases into it and
        // uses the drag's own smoothness. EndCarry undoes both cases.
        if (meta->IsHardTutorial()) {
            GameCamera::SetCamWindow({1.0f, 1.0f});
        } else {
            GameCamera::AnimateCamWindow({1.0f, 1.0f}, GameSettings::Meta().unitDragCamWindow);
            GameCamera::SetSmoothness(GameSettings::Meta().unitDragSmoothness);
        }
        GameCamera::EnableFloatingTarget();
    }
    // Touches are listened to only during a carry; EndCarry drops the connection.
    _touchConnection = GameInput::TouchAction.Connect([this](TouchActionType action) { OnTouchAction(action); });
    // StopDragging and CancelDragging do nothing without this flag, so it must be up before any
    // touch can end the carry.
    meta->SetFlag(MetaFlag::DraggingUnit);
    // Forgets the room of an earlier carry. A release before the first Update finds no room and a
    // drag time of 0, and so moves nothing.
    OverlappedRoom = nullptr;
    DragStarted();
    _dragTime = 0.0f;
    if (_sceneInteractionComponent != nullptr) {
        _sceneInteractionComponent->UnselectRoom();
    }
}

void UnitDraggingComponent::OnTouchAction(TouchActionType action) {
    if (action == TouchActionType::Ended) {
        StopDragging();
    } else if (action == TouchActionType::DragEnded) {
        // A release gives its Ended first, in the same update, and that drop already unsubscribed: a drag end that
        // still finds the unit carried comes from a touch the platform cancelled.
        CancelDragging();
    }
}

void UnitDraggingComponent::OnFlagChanged(MetaFlag flag, bool active) {
    // A mask test rather than equality, so a change that reports several flags at once still
    // counts when Background is among them.
    if (active && (flag & MetaFlag::Background) != MetaFlag::None) {
        CancelDragging();
    }
}

void UnitDraggingComponent::Update(float deltaTime) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || DraggingUnit.Get() == nullptr) {
        // TODO(QuestTutorial): the ghost hint under the tutorial finger swings here while no unit is carried.
        return;
    }
    // A touch that vanished without its Ended (cancelled before the drag dead zone) gives no event at all.
    if (GameInput::TouchState == TouchState::None) {
        CancelDragging();
        return;
    }
    _dragTime += deltaTime;
    const glm::vec3 fingerWorld = GameInput::TouchWorldPos;
    if (DragContainer* container = Container.Get()) {
        if (Node* node = container->transform()) {
            node->SetLocalPosition({fingerWorld.x, fingerWorld.y, node->LocalPosition().z});
        }
        container->UpdateHanging(deltaTime);
    }
    if (GameCamera::Instance() != nullptr) {
        GameCamera::SetTargetPosition(fingerWorld);
    }
    // The room is looked up anew on each update, since the camera may move under a finger that
    // rests.
    RoomModel* room =
        _collisionComponent != nullptr ? _collisionComponent->GetCollidedRoom(GameInput::TouchPos) : nullptr;
    // The old frame must be hidden before OverlappedRoom is overwritten, because
    // HideOverlappedFrame finds its room through that field.
    if (room != OverlappedRoom.Get()) {
        HideOverlappedFrame();
    }
    OverlappedRoom = room;
    if (room != nullptr) {
        // Judged again on each update even over the same room, as its readiness can change while
        // the finger stays. Over no room the value keeps its last result, so it means something
        // only together with a non-null OverlappedRoom.
        OverlappedRoomIsCorrect = CheckIfOverlappedRoomIsCorrect(*room);
        if (RoomView* view = room->View()) {
            view->ShowSelectionFrame(OverlappedRoomIsCorrect ? RoomOverlay::Frame::Correct
                                                             : RoomOverlay::Frame::Wrong);
        }
    }
}

// A room need not be a job room to pass: a ready room without jobs is a correct target too, and a
// drop there makes the unit free. Rooms that serve needs are refused even when ready.
bool UnitDraggingComponent::CheckIfOverlappedRoomIsCorrect(const RoomModel& room) const {
    if (AllowedRoom.Get() != nullptr && AllowedRoom.Get() != &room) {
        return false;
    }
    if (room.IsNeedsRoom()) {
        return false;
    }
    return room.IsReady();
}

// Undoes what the pick-up did to the container, the touches, the camera and the flag, but leaves
// DraggingUnit and OverlappedRoom for the move that follows. With the flag cleared, a second
// attempt to end the same carry returns early.
void UnitDraggingComponent::EndCarry() {
    MetaModel* meta = TypedModel().Get();
    if (DragContainer* container = Container.Get()) {
        container->Stop();
        if (Node* node = container->transform()) {
            node->SetActive(false);
        }
    }
    _touchConnection = ScopedConnection();
    if (GameCamera::Instance() != nullptr) {
        GameCamera::RestoreAllParams();
        // The smoothness is set from the player's settings after the restore, so that value is the
        // one that stays.
        GameCamera::SetSmoothness(GameSettings::Me().camSmoothness);
    }
    if (meta != nullptr) {
        meta->ClearFlag(MetaFlag::DraggingUnit);
    }
}

void UnitDraggingComponent::HideOverlappedFrame() {
    if (RoomModel* room = OverlappedRoom.Get()) {
        if (RoomView* view = room->View()) {
            view->HideSelectionFrame();
        }
    }
}

// Both fields are cleared before the signal, so a listener to DragFinished already sees that no
// unit is carried.
void UnitDraggingComponent::FinishDrag() {
    HideOverlappedFrame();
    DraggingUnit = nullptr;
    OverlappedRoom = nullptr;
    DragFinished();
}

void UnitDraggingComponent::StopDragging() {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !meta->HasFlag(MetaFlag::DraggingUnit)) {
        return;
    }
    EndCarry();
    // A hold no longer than clickTime counts as a tap: the carry ends without a move and without
    // MovingBack. If clickTime were 0.2, a release after 0.15 seconds would change no assignment,
    // while one after 0.5 would drop the unit or send it back.
    if (_dragTime > GameSettings::Meta().clickTime) {
        if (OverlappedRoom.Get() != nullptr && OverlappedRoomIsCorrect) {
            MoveUnitToOverlappedRoom();
        } else {
            MoveUnitBack();
        }
    }
    FinishDrag();
}

// Unlike a release, this ignores the drag time and the room under the finger: the unit always goes
// back.
void UnitDraggingComponent::CancelDragging() {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || DraggingUnit.Get() == nullptr || !meta->HasFlag(MetaFlag::DraggingUnit)) {
        return;
    }
    EndCarry();
    MoveUnitBack();
    FinishDrag();
}

// No assignment was touched during the carry, so going back needs only the signal.
void UnitDraggingComponent::MoveUnitBack() {
    HideOverlappedFrame();
    MovingBack();
    // TODO(QuestTutorial): a running ghost hint is set up again with the carried unit.
}

void UnitDraggingComponent::MoveUnitToOverlappedRoom() {
    MetaUnitModel* unit = DraggingUnit.Get();
    RoomModel* room = OverlappedRoom.Get();
    if (unit == nullptr || room == nullptr) {
        return;
    }
    // The drop decides where the unit belongs, whether it gets a job or becomes free.
    unit->ClearFlag(UnitFlag::WaitingForDestiny);
    if (room->IsJobRoom()) {
        MoveToJobRoom(*unit, *room);
    } else {
        MakeUnitFree(*unit);
    }
}

// Looks for a place in three steps: the node the unit already rents here, then a free one, then
// that of a unit to be replaced. When a place is still missing, the unit becomes free instead.
void UnitDraggingComponent::MoveToJobRoom(MetaUnitModel& unit, RoomModel& room) {
    const auto jobRooms = Models::Get<JobRooms>();
    if (jobRooms == nullptr) {
        return;
    }
    NodeModel* node = room.GetRentedNodeForUnit(unit);
    if (node == nullptr) {
        node = room.GetFreeEnvironmentNode();
    }
    if (node == nullptr) {
        // No free node in a room that is not full means there is nobody to push out, so the unit
        // is only made free.
        if (!jobRooms->IsFullJobRoom(room)) {
            MakeUnitFree(unit);
            return;
        }
        const auto replaced = std::dynamic_pointer_cast<MetaUnitModel>(jobRooms->GetUnitToReplace(room));
        // The replaced unit's place is looked up here, before ReplaceUnit takes it out of the
        // room.
        node = replaced != nullptr
                   ? room.InnerNodes->Find(RoomObjectType::Environment, jobRooms->GetCurrentPlace(room, *replaced))
                   : nullptr;
        if (node == nullptr) {
            MakeUnitFree(unit);
            return;
        }
        ReplaceUnit(unit, *replaced);
    }
    // After a replacement the unit already has its job in this room, and a unit dropped on its own
    // room never lost it; neither is assigned twice.
    if (unit.JobRoom().get() != &room) {
        jobRooms->UnAssign(unit);
        jobRooms->Assign(std::static_pointer_cast<RoomModelBase>(room.shared_from_this()), unit.SharedUnit(),
                         node->Index());
    }
    MoveUnitToNode(unit, *node, false);
}

// Swaps two units' jobs. If the carried unit held place 2 in room X and the replaced one place 0
// in room Y, the replaced unit ends at X 2 and the carried one at Y 0. A carried unit without an
// old job room leaves the replaced one free. The caller sends the carried unit to its node.
void UnitDraggingComponent::ReplaceUnit(MetaUnitModel& unit, MetaUnitModel& replaced) {
    const auto jobRooms = Models::Get<JobRooms>();
    if (jobRooms == nullptr) {
        return;
    }
    // Read before the UnAssign below, as the assignment is the source of both values.
    const auto [room, place] = jobRooms->GetCurrentJobRoomAndPlace(replaced);
    jobRooms->UnAssign(replaced);
    const auto [oldRoom, oldPlace] = jobRooms->GetCurrentJobRoomAndPlace(unit);
    auto* oldClient = dynamic_cast<RoomModel*>(oldRoom.get());
    NodeModel* oldNode =
        oldClient != nullptr ? oldClient->InnerNodes->Find(RoomObjectType::Environment, oldPlace) : nullptr;
    if (oldClient != nullptr) {
        // The replaced unit takes the carried unit's old place.
        jobRooms->UnAssign(unit);
        jobRooms->Assign(oldRoom, replaced.SharedUnit(), oldPlace);
        if (oldNode != nullptr) {
            MoveUnitToNode(replaced, *oldNode, true);
        }
    } else {
        MakeUnitFree(replaced);
    }
    if (room != nullptr) {
        jobRooms->Assign(room, unit.SharedUnit(), place);
    }
}

void UnitDraggingComponent::MakeUnitFree(MetaUnitModel& unit) {
    if (const auto jobRooms = Models::Get<JobRooms>(); jobRooms != nullptr && unit.JobRoom() != nullptr) {
        jobRooms->UnAssign(unit);
    }
    unit.ClearFlag(UnitFlag::RestoringNeed);
    unit.ClearFlag(UnitFlag::TryingRestoreNeed);
    unit.ClearFlag(UnitFlag::RunningToDest);
    // Read before SetFree, so the test below uses the state the unit had until now.
    const bool stayed = unit.HasFlag(UnitFlag::StayInRoom);
    unit.SetFree(true);
    RoomModel* room = OverlappedRoom.Get();
    // Only a unit that was staying in some other room is moved over to the room it was dropped on.
    if (stayed && room != nullptr && unit.CurrentRoom().get() != room) {
        unit.ClearFlag(UnitFlag::StayInRoom);
        if (const auto free = unit.Get<FreeUnitComponent>()) {
            free->ChangePlace(room);
        }
    }
}

void UnitDraggingComponent::MoveUnitToNode(MetaUnitModel& unit, NodeModel& node, bool dontInterruptNeed) {
    unit.SetFree(false);
    const RoomModel* room = node.Room().Get();
    if ((unit.HasFlag(UnitFlag::TryingRestoreNeed) || unit.HasFlag(UnitFlag::RestoringNeed)) &&
        !(room != nullptr && room->IsNeedsRoom())) {
        // The new job stands, but the walk is left out so that the need can go on being restored.
        // ReplaceUnit asks for this on behalf of the unit that was pushed out.
        if (dontInterruptNeed) {
            return;
        }
        unit.ClearFlag(UnitFlag::TryingRestoreNeed);
        unit.ClearFlag(UnitFlag::RestoringNeed);
    }
    MetaModel* meta = TypedModel().Get();
    if (meta != nullptr && meta->IsHardTutorial()) {
        // The unit is placed without walking, so a queue it stands in is told here that it has
        // left.
        if (unit.HasFlag(UnitFlag::StayingInQueue) && unit.CurrentRoom() != nullptr) {
            if (const auto queues = Models::Get<Queues>()) {
                queues->OnUnitLeavedQueue(*unit.CurrentRoom(), unit);
            }
        }
        unit.PlaceAtNode(&node, true);
        return;
    }
    const UnitMovementComponent* movement = unit.Movement();
    const bool walkingThere = movement != nullptr && movement->IsMoving() && movement->DestNode() == &node;
    // A unit already at the node, or on its way there, is not sent again.
    if (walkingThere || unit.CurrentNode() == &node) {
        return;
    }
    unit.GoToNode(node);
    unit.SetFlag(UnitFlag::RunningToDest);
    unit.SetFlag(UnitFlag::MovingToNewEnvironment);
}

}  // namespace vh
