#pragma once

#include <functional>

#include "base/signal.h"
#include "core/framework/model_base.h"
#include "presentation/input/touch_action_type.h"

namespace vh {

class BaseWindow;
class MetaModel;
class MetaUnitModel;
class RoomModel;
class RoomModelBase;

/// The scene's taps and selections: rooms and units chosen by touch, the camera's focus on them, and what a window
/// covering the HUD interrupts.
class SceneInteractionComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit SceneInteractionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// Listens to the scene's touches and to every button press.
    void Start() override;
    /// Routes one touch: to the unit or room under the finger, or to the camera's drag and zoom.
    void OnTouchAction(TouchActionType action);

    /// Chooses a room or a unit.
    void Select(ModelBase& model);
    /// Drops the current selection, the scene's ignore flags (unless the hard tutorial asks) and the camera's
    /// temporary settings. Nothing without a selection, nor in the hard tutorial unless it is the one asking.
    void Interrupt(bool becauseOfDrag, bool fromHardTutorial);
    /// Lets go of a selected room; a selected unit stays.
    void UnselectRoom();
    /// A room's build or upgrade state changed; the room views come before the components, so this may be called
    /// on a component that has not started.
    void OnRoomStateChanged(RoomModel& room);
    void OnHudOverlapped(BaseWindow& window);
    /// Moves the camera over the whole building.
    void FocusOnBuilding(std::function<void()> onComplete, bool animated);

    [[nodiscard]] ModelBase* Selected() const { return _selected.Get(); }

    /// A unit's head bubble was pressed: its room's upgrade is accepted or its resource collected.
    void OnUnitBubblePressed(MetaUnitModel& unit);
    /// Accepts the room's finished upgrade and collects what it made; with either, the emotions of the units in it
    /// are collected too and the game is saved. False when neither happened.
    bool TryAcceptRoomUpgradeOrPickupResource(RoomModelBase& room);

private:
    [[nodiscard]] uint64_t CurrentFrame() const;

    Ref<ModelBase> _selected;
    ScopedConnection _touchConnection;
    ScopedConnection _buttonConnection;
    /// The frame of the last press of any button: a touch in that frame belongs to the button.
    int64_t _lastBtnPressFrame = -1;
};

}  // namespace vh
