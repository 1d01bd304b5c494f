#pragma once

#include <functional>

#include "core/framework/model_base.h"

namespace vh {

class BaseWindow;
class MetaModel;
class RoomModel;

/// The scene's taps and selections: rooms and units chosen by touch, the camera's focus on them, and what a window
/// covering the HUD interrupts.
class SceneInteractionComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit SceneInteractionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// Chooses a room or a unit.
    void Select(ModelBase& model);
    /// Drops the current selection and whatever it had started.
    void Interrupt(bool animated, bool keepCamera);
    /// A room's build or upgrade state changed; the room views come before the components, so this may be called
    /// on a component that has not started.
    void OnRoomStateChanged(RoomModel& room);
    void OnHudOverlapped(BaseWindow& window);
    /// Moves the camera over the whole building.
    void FocusOnBuilding(std::function<void()> onComplete, bool animated);

    [[nodiscard]] ModelBase* Selected() const { return _selected.Get(); }

private:
    Ref<ModelBase> _selected;
};

}  // namespace vh
