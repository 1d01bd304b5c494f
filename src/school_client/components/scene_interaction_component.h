#pragma once

#include <cstdint>
#include <functional>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "core/enums/currency_enums.h"
#include "core/framework/model_base.h"
#include "presentation/input/touch_action_type.h"

namespace vh {

class BaseWindow;
class MetaModel;
class MetaUnitModel;
class PossibleRoomUpgrade;
class RoomModel;
class RoomModelBase;
struct RoomOptionsContext;
struct SRect;

/// The scene's taps and selections: rooms and units chosen by touch, the camera's focus on them, the popup of a
/// selected room with its upgrade and speed-up, and what a window covering the HUD interrupts.
class SceneInteractionComponent final : public ComponentBaseOf<MetaModel> {
public:
    enum class InteractionState : int32_t { None = 0, RoomSelected = 1, UnitSelected = 2 };
    VH_ENUM_MEMBER(InteractionState, None, RoomSelected, UnitSelected);

    explicit SceneInteractionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// Listens to the scene's touches and to every button press.
    void Start() override;
    /// Keeps the speed-up option's price current while the popup is open.
    void Update(float deltaTime) override;
    /// Routes one touch: to the unit or room under the finger, or to the camera's drag and zoom.
    void OnTouchAction(TouchActionType action);

    /// Chooses a room or a unit; anything else is ignored.
    void Select(ModelBase& model);
    void SelectRoom(RoomModel* room);
    /// Selects the room as a tap that neither collects nor accepts anything: its popup opens with the actions the
    /// room offers now, and its frame shows.
    void ShowRoomOptions(RoomModel& room);
    void SelectUnit(MetaUnitModel& unit);
    /// Drops the current selection, the scene's ignore flags (unless the hard tutorial asks) and the camera's
    /// temporary settings. Nothing without a selection, nor in the hard tutorial unless it is the one asking.
    void Interrupt(bool becauseOfDrag, bool fromHardTutorial);
    /// Lets go of a selected room: its popup closes and its frame hides. The state is the caller's to set.
    void UnselectRoom();
    /// A room's build or upgrade state changed; the room views come before the components, so this may be called
    /// on a component that has not started.
    void OnRoomStateChanged(RoomModel& room);
    /// A window covered the HUD: the selection ends, unless it is one of the selected room's own windows.
    void OnHudOverlapped(BaseWindow& window);

    /// Focus operations; each ends in `FocusOnRect`.
    void FocusOnArea(int minCell, int maxCell, int minFloor, int maxFloor, std::function<void()> onComplete,
                     bool animated);
    void FocusOnRoom(const RoomModelBase& room, std::function<void()> onComplete, bool animated);
    void FocusOnBuilding(std::function<void()> onComplete, bool animated);
    /// The school's front: from the first cell to the end of the room at floor 0, cell 5 (the entrance when there is
    /// none), floors 0 to 2.
    void FocusOnEntrance(std::function<void()> onComplete, bool animated);
    void FocusOnRect(const SRect& rect, std::function<void()> onComplete, bool animated);
    /// As above, with the margin the zoom leaves around the rect; the building's view has its own margins.
    void FocusOnRect(const SRect& rect, std::function<void()> onComplete, bool animated, float zoomOffset);

    [[nodiscard]] InteractionState State() const { return _state; }
    [[nodiscard]] ModelBase* Selected() const { return _target.Get(); }
    [[nodiscard]] RoomModel* TargetRoom() const;
    [[nodiscard]] MetaUnitModel* TargetUnit() const;
    [[nodiscard]] bool IsFocusing() const { return _isFocusing; }

    /// A unit's head bubble was pressed: its room's upgrade is accepted or its resource collected.
    void OnUnitBubblePressed(MetaUnitModel& unit);
    /// Accepts the room's finished upgrade and collects what it made; with either, the emotions of the units in it
    /// are collected too and the game is saved. False when neither happened.
    bool TryAcceptRoomUpgradeOrPickupResource(RoomModelBase& room);

    /// The popup's options and the room windows' presses.
    void OnPressedRoomInfo();
    void OnPressedRoomUpgrade();
    void OnPressedRoomSpeedUp();
    void OnPressedStartUpgrade(const PossibleRoomUpgrade& upgrade);
    void OnPressedStartHardUpgrade(const PossibleRoomUpgrade& upgrade);

    /// What finishing the room's build or upgrade now costs in hard currency: nothing while the tutorial runs.
    [[nodiscard]] int GetUpgradeHardPrice(const RoomModelBase& room) const;
    /// The current school level's time left under which a build or upgrade is finished for free.
    [[nodiscard]] static float FreeUpgradeTime();

private:
    [[nodiscard]] uint64_t CurrentFrame() const;
    /// What the popup's options of the room depend on now.
    [[nodiscard]] RoomOptionsContext OptionsContext(const MetaModel& meta, const RoomModelBase& room) const;
    /// Opens the popup for the selected room with what it offers now; closes it without one.
    void RedrawRoomInfoGUI();
    /// The speed-up option's text: free while little time is left, else its hard price.
    void UpdateUpgradeBtn();
    /// Reports a shortage of builders instead of running the upgrade.
    void CheckWorkers(const std::function<void()>& upgrade);
    void UpgradeRoom(const PossibleRoomUpgrade& upgrade, CurrencyType currency);

    InteractionState _state = InteractionState::None;
    Ref<ModelBase> _target;
    bool _isFocusing = false;
    ScopedConnection _touchConnection;
    ScopedConnection _buttonConnection;
    ScopedConnection _unitWindowClosed;  ///< the unit window gives the camera back as it closes
    /// The room windows whose presses are listened to.
    Ref<BaseWindow> _infoWindow;
    Ref<BaseWindow> _upgradeWindow;
    ScopedConnection _infoUpgradeConnection;
    ScopedConnection _softUpgradeConnection;
    ScopedConnection _hardUpgradeConnection;
    /// The frame of the last press of any button: a touch in that frame belongs to the button.
    int64_t _lastBtnPressFrame = -1;
};

}  // namespace vh
