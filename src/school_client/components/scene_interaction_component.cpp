#include "school_client/components/scene_interaction_component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/camera/game_camera.h"
#include "presentation/framework/touchable.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/collision_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/views/rooms/room_view.h"

namespace vh {

void SceneInteractionComponent::Start() {
    _touchConnection = GameInput::TouchAction.Connect([this](TouchActionType action) { OnTouchAction(action); });
    _buttonConnection = BaseButton::ButtonPressed.Connect(
        [this](BaseButton&) { _lastBtnPressFrame = static_cast<int64_t>(CurrentFrame()); });
}

uint64_t SceneInteractionComponent::CurrentFrame() const {
    const MetaModel* meta = TypedModel().Get();
    return meta != nullptr && meta->ViewRoot != nullptr ? meta->ViewRoot->GetWorld().Time().frame : 0;
}

void SceneInteractionComponent::OnTouchAction(TouchActionType action) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || meta->HasFlag(MetaFlag::BattleMode)) {
        return;
    }
    const bool hasCamera = GameCamera::Instance() != nullptr;
    if (action == TouchActionType::Started || action == TouchActionType::Tapped ||
        action == TouchActionType::PickedUp) {
        if (_lastBtnPressFrame == static_cast<int64_t>(CurrentFrame())) {
            return;
        }
        if (!meta->IsHardTutorial() && hasCamera) {
            GameCamera::InterruptIfTweening();
        }
        if (meta->HasFlag(MetaFlag::IgnoreSceneTaps)) {
            return;
        }
    }
    switch (action) {
        case TouchActionType::Started:
        case TouchActionType::Ended:
        case TouchActionType::Tapped:
        case TouchActionType::PickedUp:
        case TouchActionType::DragStarted:
        case TouchActionType::DragEnded: {
            const auto collision = meta->Get<CollisionComponent>();
            ITouchable* touchable = collision != nullptr ? collision->GetCollided(GameInput::TouchPos) : nullptr;
            if (touchable != nullptr) {
                touchable->OnTouchAction(action);
            } else if (action == TouchActionType::Tapped) {
                Interrupt(false, false);
            }
            break;
        }
        case TouchActionType::Dragged:
            if (meta->HasAnyFlag(MetaFlag::HardTutorial | MetaFlag::IgnoreSceneDrag | MetaFlag::DraggingUnit)) {
                return;
            }
            Interrupt(false, false);
            if (hasCamera) {
                GameCamera::InterruptIfTweening();
                // The reader raises a drag twice a frame, so half of the movement each time follows the finger.
                GameCamera::Drag(glm::vec2(GameInput::TouchWorldDelta) * 0.5f);
            }
            break;
        case TouchActionType::Zoomed:
            if (meta->HasAnyFlag(MetaFlag::HardTutorial | MetaFlag::PlayingHallsAnimation |
                                 MetaFlag::IgnoreSceneDrag)) {
                return;
            }
            Interrupt(false, false);
            if (hasCamera) {
                GameCamera::InterruptIfTweening();
                GameCamera::SetZ(GameCamera::Z() + GameInput::ZoomDelta);
            }
            break;
    }
}

void SceneInteractionComponent::Select(ModelBase& model) {
    if (_selected.Get() != &model) {
        UnselectRoom();  // the last room's frame and popup go before the new one's show
    }
    _selected = &model;
    if (auto* room = dynamic_cast<RoomModel*>(&model)) {
        if (RoomView* view = room->View()) {
            view->ShowSelectionFrame(RoomOverlay::Frame::Selection);
        }
        if (const auto& open = MetaScreens::Current().openRoomPopup) {
            open(*room);
        }
    }
    // TODO(SceneInteraction): the camera focuses on the selected room, or the unit's window opens.
}

void SceneInteractionComponent::Interrupt(bool becauseOfDrag, bool fromHardTutorial) {
    (void)becauseOfDrag;
    MetaModel* meta = TypedModel().Get();
    if (_selected.Get() == nullptr || meta == nullptr || (meta->IsHardTutorial() && !fromHardTutorial)) {
        return;
    }
    UnselectRoom();
    _selected = nullptr;
    if (!fromHardTutorial) {
        meta->ClearFlags({MetaFlag::IgnoreSceneDrag, MetaFlag::IgnoreSceneTaps, MetaFlag::IgnoreRoomTaps,
                          MetaFlag::IgnoreUnitTaps, MetaFlag::IgnoreUnitDrag});
    }
    if (GameCamera::Instance() != nullptr) {
        GameCamera::RestoreAllParams();
    }
}

void SceneInteractionComponent::UnselectRoom() {
    auto* room = dynamic_cast<RoomModel*>(_selected.Get());
    if (room == nullptr) {
        return;
    }
    if (RoomView* view = room->View()) {
        view->HideSelectionFrame();
    }
    if (const auto& close = MetaScreens::Current().closeRoomPopup) {
        close();
    }
    _selected = nullptr;
}

void SceneInteractionComponent::OnRoomStateChanged(RoomModel& room) {
    (void)room;
    // TODO(SceneInteraction): the popup of a selected room follows its new state.
}

void SceneInteractionComponent::OnHudOverlapped(BaseWindow& window) {
    // The room's own windows open from its popup and keep the selection; any other window ends it, or the popup,
    // which stands off the window stack, would stay reachable over that window.
    const std::string_view type = window.TypeName();
    if (type == "RoomInfoUI" || type == "RoomUpgradeUI") {
        return;
    }
    Interrupt(false, false);
}

void SceneInteractionComponent::FocusOnBuilding(std::function<void()> onComplete, bool animated) {
    const MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || GameCamera::Instance() == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const float duration = animated ? GameSettings::Meta().zoomTime : 0.0f;
    GameCamera::FocusOnRect(meta->Building().Bounds(), duration, GameSettings::Meta().zoomOffset,
                            std::move(onComplete));
}

void SceneInteractionComponent::OnUnitBubblePressed(MetaUnitModel& unit) {
    if (const auto& room = unit.CurrentRoom()) {
        TryAcceptRoomUpgradeOrPickupResource(*room);
    }
}

bool SceneInteractionComponent::TryAcceptRoomUpgradeOrPickupResource(RoomModelBase& room) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return false;
    }
    bool acted = false;
    if (room.IsWaitingForUpgradeAccept()) {
        room.AcceptUpgrade();
        acted = true;
    }
    // Collected even when the upgrade was just accepted.
    if (room.CustomValue() > 0.0f && meta->TryPickupRoomResource(room)) {
        acted = true;
    }
    if (!acted) {
        return false;
    }
    for (const auto& unit : meta->Units().All()) {
        if (unit->CurrentRoom().get() == &room && unit->HasFlag(UnitFlag::ShowingEmotion)) {
            meta->OnUnitEmotionPressed(*unit);
        }
    }
    if (MetaModel::SaveGame) {
        MetaModel::SaveGame();
    }
    return true;
}

}  // namespace vh
