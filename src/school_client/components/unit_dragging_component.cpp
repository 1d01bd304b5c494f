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
#include "school_model/units/job_rooms.h"

namespace vh {

namespace {

/// How long the carried copy takes to pop in under the finger.
constexpr float kPopInSeconds = 0.1f;

}  // namespace

UnitDraggingComponent::~UnitDraggingComponent() = default;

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
    if (meta->HasFlag(MetaFlag::ShowingHalls)) {
        meta->ClearFlag(MetaFlag::ShowingHalls);
        meta->Building().SetRoomsState(false);
        meta->Units().UpdateUnitsViewStateByShowingHalls(std::nullopt);
        GameCamera::SetZOffset(0.0f);
    }
    if (GameCamera::Instance() != nullptr) {
        if (meta->IsHardTutorial()) {
            GameCamera::SetCamWindow({1.0f, 1.0f});
        } else {
            GameCamera::AnimateCamWindow({1.0f, 1.0f}, GameSettings::Meta().unitDragCamWindow);
            GameCamera::SetSmoothness(GameSettings::Meta().unitDragSmoothness);
        }
        GameCamera::EnableFloatingTarget();
    }
    _touchConnection = GameInput::TouchAction.Connect([this](TouchActionType action) { OnTouchAction(action); });
    meta->SetFlag(MetaFlag::DraggingUnit);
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
    RoomModel* room =
        _collisionComponent != nullptr ? _collisionComponent->GetCollidedRoom(GameInput::TouchPos) : nullptr;
    // TODO(RoomView): the room left hides its selection frame, and the room under the finger shows it green when
    // the unit may go there, red when not.
    OverlappedRoom = room;
    if (room != nullptr) {
        OverlappedRoomIsCorrect = CheckIfOverlappedRoomIsCorrect(*room);
    }
}

bool UnitDraggingComponent::CheckIfOverlappedRoomIsCorrect(const RoomModel& room) const {
    if (AllowedRoom.Get() != nullptr && AllowedRoom.Get() != &room) {
        return false;
    }
    if (room.IsNeedsRoom()) {
        return false;
    }
    return room.IsReady();
}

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
        GameCamera::SetSmoothness(GameSettings::Me().camSmoothness);
    }
    if (meta != nullptr) {
        meta->ClearFlag(MetaFlag::DraggingUnit);
    }
}

void UnitDraggingComponent::FinishDrag() {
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
    if (_dragTime > GameSettings::Meta().clickTime) {
        if (OverlappedRoom.Get() != nullptr && OverlappedRoomIsCorrect) {
            MoveUnitToOverlappedRoom();
        } else {
            MoveUnitBack();
        }
    }
    FinishDrag();
}

void UnitDraggingComponent::CancelDragging() {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || DraggingUnit.Get() == nullptr || !meta->HasFlag(MetaFlag::DraggingUnit)) {
        return;
    }
    EndCarry();
    MoveUnitBack();
    FinishDrag();
}

void UnitDraggingComponent::MoveUnitBack() {
    MovingBack();
    // TODO(QuestTutorial): a running ghost hint is set up again with the carried unit.
}

void UnitDraggingComponent::MoveUnitToOverlappedRoom() {
    MetaUnitModel* unit = DraggingUnit.Get();
    RoomModel* room = OverlappedRoom.Get();
    if (unit == nullptr || room == nullptr) {
        return;
    }
    unit->ClearFlag(UnitFlag::WaitingForDestiny);
    if (room->IsJobRoom()) {
        MoveToJobRoom(*unit, *room);
    } else {
        MakeUnitFree(*unit);
    }
}

void UnitDraggingComponent::MoveToJobRoom(MetaUnitModel& unit, RoomModel& room) {
    const auto jobRooms = Models::Get<JobRooms>();
    if (jobRooms == nullptr) {
        return;
    }
    const auto roomPtr = std::static_pointer_cast<RoomModelBase>(room.shared_from_this());
    const auto unitPtr = unit.SharedUnit();
    int place = jobRooms->GetCurrentPlace(room, unit);
    if (place < 0) {
        place = jobRooms->GetFreePlace(room);
    }
    if (place < 0) {
        if (!jobRooms->IsFullJobRoom(room)) {
            MakeUnitFree(unit);
            return;
        }
        const auto replaced = std::dynamic_pointer_cast<MetaUnitModel>(jobRooms->GetUnitToReplace(room));
        if (replaced == nullptr) {
            MakeUnitFree(unit);
            return;
        }
        // The replaced unit takes the carried unit's old place, or becomes free when it had none.
        place = jobRooms->GetCurrentPlace(room, *replaced);
        const auto [oldRoom, oldPlace] = jobRooms->GetCurrentJobRoomAndPlace(unit);
        jobRooms->UnAssign(*replaced);
        if (oldRoom != nullptr && oldRoom.get() != &room) {
            jobRooms->UnAssign(unit);
            jobRooms->Assign(oldRoom, replaced, oldPlace);
            replaced->PlaceAtRoom(oldRoom, false);
        } else {
            MakeUnitFree(*replaced);
        }
    }
    if (jobRooms->GetCurrentPlace(room, unit) != place) {
        jobRooms->UnAssign(unit);
        jobRooms->Assign(roomPtr, unitPtr, place);
    }
    unit.SetFree(false);
    // TODO(UnitWalking): the unit walks to its work node with RunningToDest and MovingToNewEnvironment (placed at
    // once in the hard tutorial); until walking lands it is placed in the room.
    unit.PlaceAtRoom(roomPtr, false);
}

void UnitDraggingComponent::MakeUnitFree(MetaUnitModel& unit) {
    if (const auto jobRooms = Models::Get<JobRooms>()) {
        jobRooms->UnAssign(unit);
    }
    unit.ClearFlag(UnitFlag::RestoringNeed);
    unit.ClearFlag(UnitFlag::TryingRestoreNeed);
    unit.ClearFlag(UnitFlag::RunningToDest);
    unit.SetFree(true);
    // TODO(FreeUnits): a unit that stayed in another room looks for a new spot, the dropped-on room first.
}

}  // namespace vh
