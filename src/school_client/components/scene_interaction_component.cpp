/*
 * Turns touches on the school scene into selections, camera moves and room actions. OnTouchAction
 * passes presses to the touchable under the finger and handles drags and zooms itself; Select,
 * SelectRoom and SelectUnit then decide what a tap means. The selection is the pair `_state` and
 * `_target`, which the popup, the window buttons and the per-frame refresh read at the moment they
 * need it. Upgrades run through a currency check, then a builder check, then UpgradeRoom. The
 * Focus methods end in one FocusOnRect, which calls the completion callback even when there is no
 * camera.
 */
#include "school_client/components/scene_interaction_component.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/global/global_rows.h"
#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "base/logging/debug.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/s_rect.h"
#include "presentation/framework/touchable.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "presentation/tools/meta_tools.h"
#include "school_client/building/building_model.h"
#include "school_client/components/collision_component.h"
#include "school_client/components/currency_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/unit_window/unit_window_access.h"
#include "school_client/views/rooms/room_view.h"
#include "school_model/building/building_options.h"
#include "school_model/meta/game_data.h"
#include "school_client/components/assault_component.h"
#include "school_screens/hud/meta_hud.h"
#include "school_screens/room_windows/room_info_popup_ui.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {

namespace {

// Looked up anew on each call and possibly null, so callers test it before use.
RoomInfoPopupUI* Popup() {
    return GameGUI::Get<RoomInfoPopupUI>(SceneType::Meta);
}

// The save hook is an optional static callback; when none is set, actions still succeed and simply
// are not saved from here.
void Save() {
    if (MetaModel::SaveGame) {
        MetaModel::SaveGame();
    }
}

}  // namespace

void SceneInteractionComponent::Start() {
    _touchConnection = GameInput::TouchAction.Connect([this](TouchActionType action) { OnTouchAction(action); });
    // Remembers the frame of the latest button press so that OnTouchAction can tell a press on the
    // interface from a touch on the scene behind it.
    _buttonConnection = BaseButton::ButtonPressed.Connect(
        [this](BaseButton&) { _lastBtnPressFrame = static_cast<int64_t>(CurrentFrame()); });
    // The room windows are made when first opened, so their presses are listened to from then on.
}

// The popup's speed-up text and arrow change as time passes, so they are refreshed each update,
// except during the hard tutorial.
void SceneInteractionComponent::Update(float deltaTime) {
    (void)deltaTime;
    const MetaModel* meta = TypedModel().Get();
    if (meta != nullptr && !meta->IsHardTutorial()) {
        UpdateUpgradeBtn();
    }
}

// Gives 0 when there is no model or view root. The button handler and the touch handler both use
// this method, so their frame numbers can be compared.
uint64_t SceneInteractionComponent::CurrentFrame() const {
    const MetaModel* meta = TypedModel().Get();
    return meta != nullptr && meta->ViewRoot != nullptr ? meta->ViewRoot->GetWorld().Time().frame : 0;
}

// The target may be a room, a unit or nothing; the cast gives null for the last two, so callers
// need no separate check of the kind.
RoomModel* SceneInteractionComponent::TargetRoom() const {
    return dynamic_cast<RoomModel*>(_target.Get());
}

MetaUnitModel* SceneInteractionComponent::TargetUnit() const {
    return dynamic_cast<MetaUnitModel*>(_target.Get());
}

void SceneInteractionComponent::OnTouchAction(TouchActionType action) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || meta->HasFlag(MetaFlag::BattleMode)) {
        return;
    }
    const bool hasCamera = GameCamera::Instance() != nullptr;
    // These filters cover just the actions that begin or complete a press. Ended and DragEnded
    // skip them, so an object that has started handling a touch can still finish even if taps were
    // switched off in between.
    if (action == TouchActionType::Started || action == TouchActionType::Tapped ||
        action == TouchActionType::PickedUp) {
        // A button pressed in this same frame has used the touch; without this, the object behind
        // the button would react too.
        if (_lastBtnPressFrame == static_cast<int64_t>(CurrentFrame())) {
            return;
        }
        // A new touch stops a running camera move, but not in the hard tutorial, where the camera
        // is led by the script.
        if (!meta->IsHardTutorial() && hasCamera) {
            GameCamera::InterruptIfTweening();
        }
        // Comes after the camera interruption, so a touch can stop the camera even while scene
        // taps are ignored.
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
                // Only a tap on empty space drops the selection; the other actions do nothing when
                // no touchable is hit.
                Interrupt(false, false);
            }
            break;
        }
        case TouchActionType::Dragged:
            // While a unit is being dragged the same finger movement must not pan the camera as
            // well.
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
            // Unlike a drag, a zoom is allowed while a unit is carried, but it is blocked during
            // the halls animation.
            if (meta->HasAnyFlag(MetaFlag::HardTutorial | MetaFlag::PlayingHallsAnimation |
                                 MetaFlag::IgnoreSceneDrag)) {
                return;
            }
            // Deselecting first matters: Interrupt restores the camera's parameters, which would
            // otherwise undo the zoom applied below.
            Interrupt(false, false);
            if (hasCamera) {
                GameCamera::InterruptIfTweening();
                GameCamera::SetZ(GameCamera::Z() + GameInput::ZoomDelta);
            }
            break;
    }
}

void SceneInteractionComponent::Select(ModelBase& model) {
    if (auto* room = dynamic_cast<RoomModel*>(&model)) {
        SelectRoom(room);
    } else if (auto* unit = dynamic_cast<MetaUnitModel*>(&model)) {
        SelectUnit(*unit);
    }
}

// A null room means deselect, and that works even when flags block room taps. For a real room the
// flags are tested before anything is collected.
void SceneInteractionComponent::SelectRoom(RoomModel* room) {
    MetaModel* meta = TypedModel().Get();
    if (room == nullptr) {
        UnselectRoom();
        return;
    }
    if (meta == nullptr ||
        meta->HasAnyFlag(MetaFlag::ShowingHalls | MetaFlag::IgnoreRoomTaps | MetaFlag::IgnoreSceneTaps)) {
        return;
    }
    // A room with something to take gives it at the tap and stays unselected.
    if (TryAcceptRoomUpgradeOrPickupResource(*room) || meta->IsHardTutorial()) {
        // The pickup is tried first in the condition, so a hard tutorial tap still collects; it
        // just never goes on to the options.
        return;
    }
    // A second tap on the selected room moves the camera to it instead of rebuilding the popup.
    // Both tests are needed, because UnselectRoom clears the target without changing the state.
    if (_state == InteractionState::RoomSelected && TargetRoom() == room) {
        FocusOnRoom(*room, nullptr, true);
        return;
    }
    ShowRoomOptions(*room);
}

// The previous room must be released before the target is replaced, since UnselectRoom finds the
// room to unselect through it. The new target must be set before the popup is redrawn for the same
// reason.
void SceneInteractionComponent::ShowRoomOptions(RoomModel& room) {
    UnselectRoom();
    _target = &room;
    _state = InteractionState::RoomSelected;
    RedrawRoomInfoGUI();
    if (RoomView* view = room.View()) {
        view->ShowSelectionFrame(RoomOverlay::Frame::Selection);
    }
    room.Select();
}

void SceneInteractionComponent::SelectUnit(MetaUnitModel& unit) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || meta->HasAnyFlag(MetaFlag::IgnoreUnitTaps | MetaFlag::IgnoreSceneTaps) ||
        unit.HasFlag(UnitFlag::InPortal)) {
        return;
    }
    // A tap on a unit inside a room first serves that room: if there was an upgrade to accept or a
    // resource to take, the tap is used up and no unit window opens.
    if (const auto& room = unit.CurrentRoom(); room != nullptr && TryAcceptRoomUpgradeOrPickupResource(*room)) {
        return;
    }
    // Placed after the room check, so a hidden unit can still pass the tap on to its room but
    // cannot be selected.
    if (!unit.IsVisible()) {
        return;
    }
    if (unit.HasFlag(UnitFlag::AssaultTeam)) {
        // An attacker opens the assault's preview instead.
        if (const auto assault = meta->Get<AssaultComponent>()) {
            assault->Preview();
        }
        return;
    }
    // Answering the emotion does not use up the tap; the unit window opens as well.
    if (unit.HasFlag(UnitFlag::ShowingEmotion)) {
        meta->OnUnitEmotionPressed(unit);
    }
    UnselectRoom();
    // The closing callback captures nothing, so it does not depend on this component; it tests for
    // the camera because that may be gone by then.
    _unitWindowClosed = OpenUnitWindow(unit, [] {
        if (GameCamera::Instance() != nullptr) {
            GameCamera::RestoreAllParams();
        }
    });
    _state = InteractionState::UnitSelected;
    _target = &unit;
}

// Does nothing when nothing is selected, so the flags and the camera are left alone in that case.
// In the hard tutorial only a call that says it comes from the tutorial gets through.
void SceneInteractionComponent::Interrupt(bool becauseOfDrag, bool fromHardTutorial) {
    (void)becauseOfDrag;
    MetaModel* meta = TypedModel().Get();
    if (_state == InteractionState::None || meta == nullptr || (meta->IsHardTutorial() && !fromHardTutorial)) {
        return;
    }
    // Must run before the state is reset: UnselectRoom returns at once unless the state is
    // RoomSelected, and the frame and popup would stay on screen.
    UnselectRoom();
    _target = nullptr;
    _state = InteractionState::None;
    // A tutorial call leaves these flags as they are, so input the tutorial has blocked stays
    // blocked.
    if (!fromHardTutorial) {
        meta->ClearFlags({MetaFlag::IgnoreSceneDrag, MetaFlag::IgnoreSceneTaps, MetaFlag::IgnoreRoomTaps,
                          MetaFlag::IgnoreUnitTaps, MetaFlag::IgnoreUnitDrag});
    }
    if (GameCamera::Instance() != nullptr) {
        GameCamera::RestoreAllParams();
    }
}

// Closes the popup, removes the frame and clears the target, but leaves `_state` at RoomSelected.
// Callers that move to another selection set the state afterwards. A repeated call is harmless,
// because the target is then null and the popup closed.
void SceneInteractionComponent::UnselectRoom() {
    if (_state != InteractionState::RoomSelected) {
        return;
    }
    RoomInfoPopupUI* popup = Popup();
    if (popup != nullptr && popup->IsOpened()) {
        // TODO(VideoAdsModel): the room speed-up ad's availability stops being listened to.
        popup->Close();
    }
    if (RoomModel* room = TargetRoom()) {
        if (RoomView* view = room->View()) {
            view->HideSelectionFrame();
        }
        room->Unselect();
    }
    _target = nullptr;
}

// Brings the popup in line with the current target: with no room it closes an open popup,
// otherwise it fills it again from the room's present state.
void SceneInteractionComponent::RedrawRoomInfoGUI() {
    RoomInfoPopupUI* popup = Popup();
    RoomModel* room = TargetRoom();
    if (room == nullptr) {
        if (popup != nullptr && popup->IsOpened()) {
            popup->Close();
        }
        return;
    }
    const MetaModel* meta = TypedModel().Get();
    if (popup == nullptr || meta == nullptr) {
        return;
    }
    const RoomOptionsContext context = OptionsContext(*meta, *room);
    RoomOptionActions actions;
    // The actions capture no room; each handler reads the target when pressed, so it acts on the
    // room selected at that moment.
    actions.info = [this] { OnPressedRoomInfo(); };
    actions.upgrade = [this] { OnPressedRoomUpgrade(); };
    actions.speedUp = [this] { OnPressedRoomSpeedUp(); };
    FillRoomInfoPopup(*popup, *room, context, actions);
}

// Gathers what the option rules need from outside the room. The fill and the per-frame refresh
// both use it, so the two show the same price and free time.
RoomOptionsContext SceneInteractionComponent::OptionsContext(const MetaModel& meta, const RoomModelBase& room) const {
    return {
        .tutorialFinished = meta.TutorialIsFinished(),
        .hardTutorial = meta.IsHardTutorial(),
        .freeUpgradeTime = FreeUpgradeTime(),
        .speedUpHardPrice = GetUpgradeHardPrice(room),
        // TODO(VideoAdsModel): the room speed-up ad's availability for this room.
    };
}

// Returns 0 when there is no level configuration, which leaves no stretch of remaining time that
// is free.
float SceneInteractionComponent::FreeUpgradeTime() {
    const SchoolLevelConfig* level = SchoolLevelConfig::GetCurrent();
    return level != nullptr ? static_cast<float>(level->_freeUpgradeTime) : 0.0f;
}

// The price follows the time still left, so it has to be asked for again at the press. Until the
// tutorial is finished it is 0, which makes a speed-up cost nothing.
int SceneInteractionComponent::GetUpgradeHardPrice(const RoomModelBase& room) const {
    const MetaModel* meta = TypedModel().Get();
    const GlobalBalance* global = GameBalance::Global();
    if (meta == nullptr || global == nullptr || !meta->TutorialIsFinished()) {
        return 0;
    }
    return global->ConvertBuildTime(room.UpgradeLeftTime());
}

// Runs on each update, so it rewrites just the text and arrow of a visible speed-up button instead
// of filling the whole popup again.
void SceneInteractionComponent::UpdateUpgradeBtn() {
    RoomInfoPopupUI* popup = Popup();
    RoomModel* room = TargetRoom();
    const MetaModel* meta = TypedModel().Get();
    if (popup == nullptr || room == nullptr || meta == nullptr || !popup->IsOpened()) {
        return;
    }
    RoomInfoButtonUI* button = popup->SpeedupBtn();
    if (button == nullptr || !button->GetNode().ActiveSelf()) {
        return;
    }
    // The options are worked out afresh because their text depends on the time left; if the
    // speed-up is no longer among them, the button keeps its last text.
    for (const RoomOption& option : GetRoomOptions(*room, OptionsContext(*meta, *room))) {
        if (option.type == RoomInfoBtn::SpeedUp) {
            popup->SetOptionText(RoomInfoBtn::SpeedUp, option.text);
            button->SetArrowState(option.arrow);
        }
    }
}

void SceneInteractionComponent::OnRoomStateChanged(RoomModel& room) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;  // the room views come before the components
    }
    // A change in the selected room makes its popup stale. It is refilled in normal play, while
    // the hard tutorial drops the selection.
    if (TargetRoom() == &room) {
        if (meta->IsHardTutorial()) {
            UnselectRoom();
        } else {
            RedrawRoomInfoGUI();
        }
    }
    // TODO(Badges): the badges of the rooms that may be built are recounted and their timings updated.
    if (room.Type() == RoomType::PrincipalRoom) {
        // The principal room's level is an input to upgrade offers, so a change there can alter
        // what other rooms may do and their indicators are refreshed too.
        for (const auto& base : meta->Building().Rooms()) {
            if (auto* other = dynamic_cast<RoomModel*>(base.get())) {
                other->UpdatePossibleUpgradeIndicator();
            }
        }
    }
}

// The info and upgrade windows work on the selected room: the upgrade button inside the info
// window reads the target. Interrupting for them would clear it and leave that button without
// effect.
void SceneInteractionComponent::OnHudOverlapped(BaseWindow& window) {
    if (dynamic_cast<RoomInfoUI*>(&window) != nullptr || dynamic_cast<RoomUpgradeUI*>(&window) != nullptr) {
        return;
    }
    Interrupt(false, false);
}

void SceneInteractionComponent::FocusOnArea(int minCell, int maxCell, int minFloor, int maxFloor,
                                            std::function<void()> onComplete, bool animated) {
    // Animation needs both the caller's wish and the setting; if either is false the camera gets a
    // duration of 0.
    FocusOnRect(MetaTools::AreaToRect(minCell, maxCell, minFloor, maxFloor), std::move(onComplete),
                animated && GameSettings::Meta().animatedZoom);
}

void SceneInteractionComponent::FocusOnRoom(const RoomModelBase& room, std::function<void()> onComplete,
                                            bool animated) {
    FocusOnArea(room.FirstCell(), room.LastCell(), room.Floor(), room.Floor(), std::move(onComplete), animated);
}

// Passes an offset of 0 and does not consult the animated zoom setting, unlike the area and room
// variants. Without a model the callback still runs, so a waiting caller can go on.
void SceneInteractionComponent::FocusOnBuilding(std::function<void()> onComplete, bool animated) {
    const MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    FocusOnRect(GameCamera::BuildingView(meta->Building().Bounds()), std::move(onComplete), animated, 0.0f);
}

void SceneInteractionComponent::FocusOnEntrance(std::function<void()> onComplete, bool animated) {
    MetaModel* meta = TypedModel().Get();
    // Room (0, 5) is preferred and the entrance is the fallback. The view then spans cells from 0
    // to that room's last cell on floors 0 to 2; with a last cell of 7, that is cells 0 to 7.
    auto room = meta != nullptr ? meta->Building().GetRoom(0, 5) : nullptr;
    if (room == nullptr && meta != nullptr) {
        room = meta->Building().Entrance();
    }
    if (room == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    FocusOnArea(0, room->LastCell(), 0, 2, std::move(onComplete), animated);
}

void SceneInteractionComponent::FocusOnRect(const SRect& rect, std::function<void()> onComplete, bool animated) {
    FocusOnRect(rect, std::move(onComplete), animated, GameSettings::Meta().zoomOffset);
}

void SceneInteractionComponent::FocusOnRect(const SRect& rect, std::function<void()> onComplete, bool animated,
                                            float zoomOffset) {
    // With no camera the callback runs immediately, the focusing flag is not raised and CamFocused
    // is not triggered.
    if (GameCamera::Instance() == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Raised before the camera call, so a move that completes at once still ends with the flag
    // down.
    _isFocusing = true;
    const float duration = animated ? GameSettings::Meta().zoomTime : 0.0f;
    GameCamera::FocusOnRect(rect, duration, zoomOffset,
                            [this, onComplete = std::move(onComplete)] {
                                // Lowered before the callback, which may start another focus; in
                                // the reverse order, that new focus would have its flag cleared.
                                // CamFocused follows after the callback.
                                _isFocusing = false;
                                if (onComplete) {
                                    onComplete();
                                }
                                AppEventsProvider::TriggerEvent(MetaEvents::CamFocused);
                            });
}

// Collects from the unit's room without selecting the unit or the room.
void SceneInteractionComponent::OnUnitBubblePressed(MetaUnitModel& unit) {
    if (const auto& room = unit.CurrentRoom()) {
        TryAcceptRoomUpgradeOrPickupResource(*room);
    }
}

// Returns true if an upgrade was accepted or a resource taken, which tells the tap handlers to
// stop there. A room with nothing to give returns false and is not saved.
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
    // The units in this room that show an emotion are answered along with it, so one tap settles
    // the room and them together.
    for (const auto& unit : meta->Units().All()) {
        if (unit->CurrentRoom().get() == &room && unit->HasFlag(UnitFlag::ShowingEmotion)) {
            meta->OnUnitEmotionPressed(*unit);
        }
    }
    Save();
    return true;
}

void SceneInteractionComponent::OnPressedRoomInfo() {
    RoomModel* room = TargetRoom();
    RoomInfoUI* info = GameGUI::Get<RoomInfoUI>(SceneType::Meta);
    if (room == nullptr || info == nullptr) {
        return;
    }
    // Connected once for each window instance; connecting on each opening is unnecessary while the
    // window is the same, and a newly made window replaces the old connection.
    if (_infoWindow.Get() != info) {
        _infoWindow = info;
        _infoUpgradeConnection = info->PressedUpgrade.Connect([this] { OnPressedRoomUpgrade(); });
    }
    info->Open(*room);
}

void SceneInteractionComponent::OnPressedRoomUpgrade() {
    RoomModel* room = TargetRoom();
    const MetaModel* meta = TypedModel().Get();
    RoomUpgradeUI* window = GameGUI::Get<RoomUpgradeUI>(SceneType::Meta);
    if (room == nullptr || meta == nullptr || window == nullptr) {
        return;
    }
    if (_upgradeWindow.Get() != window) {
        _upgradeWindow = window;
        _softUpgradeConnection = window->PressedSoftUpgrade.Connect(
            [this](const PossibleRoomUpgrade& offer) { OnPressedStartUpgrade(offer); });
        _hardUpgradeConnection = window->PressedHardUpgrade.Connect(
            [this](const PossibleRoomUpgrade& offer) { OnPressedStartHardUpgrade(offer); });
    }
    // Without a principal room the offer is worked out for level 0. The offer receives a shared
    // pointer to the room, so it can outlast the current selection.
    const auto principal = meta->Building().PrincipalRoom();
    window->Open(PossibleRoomUpgrade(room->shared_from_this(), principal != nullptr ? principal->Level() : 0));
}

// A finished room, or one waiting to be accepted, has no time left to shorten and is turned away
// before any payment.
void SceneInteractionComponent::OnPressedRoomSpeedUp() {
    MetaModel* meta = TypedModel().Get();
    RoomModel* room = TargetRoom();
    if (meta == nullptr || room == nullptr || room->IsReady() || room->IsWaitingForUpgradeAccept()) {
        return;
    }
    // The limit itself is paid: with a free time of 300, 300 left costs hard currency and 299 left
    // is free.
    if (room->UpgradeLeftTime() >= FreeUpgradeTime()) {
        const int price = GetUpgradeHardPrice(*room);
        // An exact balance is enough: 20 against a price of 20 passes. On a shortage no
        // continuation is given, so the player has to press again, and the price is then worked
        // out anew.
        if (meta->Data().GetCurrency(CurrencyType::Hard) < price) {
            if (const auto currency = meta->Get<CurrencyComponent>()) {
                currency->OnNotEnoughCurrency(CurrencyType::Hard, price, nullptr);
            }
            return;
        }
        meta->Data().SpendCurrency(CurrencyType::Hard, price);
    }
    room->SpeedUpUpgrade(0.0f);
    meta->RedrawHud(true);
    Save();
}

void SceneInteractionComponent::OnPressedStartUpgrade(const PossibleRoomUpgrade& upgrade) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !upgrade.Allowed) {
        return;
    }
    // The offer is copied into both callbacks, because the currency component may call back after
    // the window's own offer has gone. Funds are checked before workers, and the upgrade starts
    // only after both.
    auto proceed = [this, upgrade] { CheckWorkers([this, upgrade] { UpgradeRoom(upgrade, CurrencyType::Soft); }); };
    if (meta->Data().GetCurrency(CurrencyType::Soft) >= upgrade.SoftPrice) {
        proceed();
    } else if (const auto currency = meta->Get<CurrencyComponent>()) {
        currency->OnNotEnoughCurrency(CurrencyType::Soft, upgrade.SoftPrice, proceed);
    }
}

void SceneInteractionComponent::OnPressedStartHardUpgrade(const PossibleRoomUpgrade& upgrade) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !upgrade.Allowed) {
        return;
    }
    // Same path as the soft upgrade, but the currency passed on makes UpgradeRoom finish the work
    // at once.
    auto proceed = [this, upgrade] { CheckWorkers([this, upgrade] { UpgradeRoom(upgrade, CurrencyType::Hard); }); };
    if (meta->Data().GetCurrency(CurrencyType::Hard) < upgrade.HardPrice()) {
        if (const auto currency = meta->Get<CurrencyComponent>()) {
            currency->OnNotEnoughCurrency(CurrencyType::Hard, upgrade.HardPrice(), proceed);
        }
    } else {
        proceed();
    }
}

// Runs the upgrade immediately if a builder is free. Otherwise it reports the missing builder with
// no continuation, so the upgrade has to be started again by the player.
void SceneInteractionComponent::CheckWorkers(const std::function<void()>& upgrade) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    if (meta->AllBuildersAreBusy()) {
        if (const auto currency = meta->Get<CurrencyComponent>()) {
            currency->OnNotEnoughCurrency(CurrencyType::Builder, 1, nullptr);
        }
        return;
    }
    upgrade();
}

void SceneInteractionComponent::UpgradeRoom(const PossibleRoomUpgrade& upgrade, CurrencyType currency) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || upgrade.Room == nullptr) {
        return;
    }
    // Windows above the HUD close before the upgrade is attempted, so they are gone even when the
    // model refuses it.
    GameGUI::CloseAllAbove<MetaHUD>();
    // A refusal ends here, with no speed-up, event or save for an upgrade that did not start.
    if (!meta->UpgradeRoom(upgrade, currency)) {
        return;
    }
    meta->RedrawHud(true);
    // Paying in hard currency also buys the waiting time, through the same call the speed-up
    // button uses. It comes after the upgrade has started, as there is nothing to shorten before.
    if (currency == CurrencyType::Hard) {
        upgrade.Room->SpeedUpUpgrade(0.0f);
    }
    AppEventsProvider::TriggerEvent(MetaEvents::RoomUpgradeStarted, {*upgrade.Room, currency});
    Save();
    Debug::Log(fmt::format("Start {0} upgrade for {1} and ", EnumName(upgrade.Room->Type()), upgrade.SoftPrice) +
               TimeAndValuesDrawer::GetTimeStr(static_cast<float>(upgrade.Duration)));
}

}  // namespace vh
