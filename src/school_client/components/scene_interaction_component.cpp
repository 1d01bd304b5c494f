#include "school_client/components/scene_interaction_component.h"

#include "presentation/camera/game_camera.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"

namespace vh {

void SceneInteractionComponent::Select(ModelBase& model) {
    _selected = &model;
    // TODO(SceneInteraction): the room's popup and focus, or the unit's window, open for the selection.
}

void SceneInteractionComponent::Interrupt(bool animated, bool keepCamera) {
    (void)animated;
    (void)keepCamera;
    _selected = nullptr;
    // TODO(SceneInteraction): closes the selection's popup and lets the camera go.
}

void SceneInteractionComponent::OnRoomStateChanged(RoomModel& room) {
    (void)room;
    // TODO(SceneInteraction): the popup of a selected room follows its new state.
}

void SceneInteractionComponent::OnHudOverlapped(BaseWindow& window) {
    (void)window;
    // TODO(SceneInteraction): a window over the HUD ends the selection, except the room's own windows.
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

}  // namespace vh
