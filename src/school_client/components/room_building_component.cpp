/*
 * Takes the player from the build button to a paid room as a small state machine: None,
 * SelectingRoom, SelectingCell. A pressed card goes through CheckConditions, CheckCurrencies and
 * CheckBuilders in that order, then OpenPossibleCells offers the places. Those checks deduct
 * nothing themselves; the price is taken in OnRoomPositionSelected, just before the room is built.
 * A check that fails hands its next step to the currency component as a callback, so later steps
 * test the state and the model again before acting. OnClosed is the shared way out, after a
 * successful build as well as after a cancel.
 */
#include "school_client/components/room_building_component.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "presentation/camera/game_camera.h"
#include "presentation/settings/game_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/build_mode_screens.h"
#include "school_client/components/currency_component.h"
#include "school_client/model/meta_model.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"

namespace vh {

RoomBuildingComponent::RoomBuildingComponent(MetaModel& model) : ComponentBaseOf(model) {}

// Screens is shared and may be unset; the button is then not connected and the mode cannot be
// entered from it.
void RoomBuildingComponent::Start() {
    _state = State::None;
    if (Screens) {
        _buildPressed = Screens->OnBuildPressed([this] { EnterBuildMode(); });
    }
}

void RoomBuildingComponent::End() {
    _buildPressed.Disconnect();
}

BuildingModel& RoomBuildingComponent::Building() const {
    return TypedModel()->Building();
}

// The callback holds a reference to the model instead of `this`, and looks the component up again
// when it runs. A dialog can therefore keep it past the component's life without calling into a
// dead object.
std::function<void()> RoomBuildingComponent::Later(std::function<void(RoomBuildingComponent&)> action) const {
    return [meta = TypedModel(), action = std::move(action)] {
        if (MetaModel* school = meta.Get()) {
            if (const auto self = school->Get<RoomBuildingComponent>()) {
                action(*self);
            }
        }
    };
}

void RoomBuildingComponent::EnterBuildMode() {
    Debug::Log("Enter build mode");
    MetaModel* meta = TypedModel().Get();
    if (_state != State::None || meta == nullptr || !Screens) {
        return;
    }
    // Set before the list opens, so a build press raised while it is opening already fails the
    // check above.
    _state = State::SelectingRoom;
    BuildingModel& building = meta->Building();
    const auto principal = building.PrincipalRoom();
    // Without a principal room the options are sorted as for level 1.
    const uint8_t principalLevel = principal != nullptr ? principal->Level() : 1;
    _buildOptions = BuildingLogic::GetBuildingOptions(building);
    _buildOptions.Sort(principalLevel, [&building](RoomType type) { return building.GetRoomsCount(type); })
        .CheckCurrencies(meta->Data());
    // The list drops its listeners whenever it lists anew, so they go on after the cards.
    Screens->OpenRoomButtons(
        _buildOptions,
        [meta = TypedModel()](const PossibleRoom& option) {
            if (MetaModel* school = meta.Get()) {
                if (const auto self = school->Get<RoomBuildingComponent>()) {
                    self->CheckConditions(option);
                }
            }
        },
        Later([](RoomBuildingComponent& self) { self.OnClosePressed(); }));
    Screens->LeaveBuildItems();
    meta->SetFlag(MetaFlag::Building);
}

void RoomBuildingComponent::CheckConditions(const PossibleRoom& option) {
    if (!Screens) {
        return;
    }
    // Tested before the lock, so a type that is locked and also has no place gets the no-place
    // message.
    if (option.Positions.empty()) {
        Screens->OpenOkDialog(Localization::Localized(Token::no_place_for_room));
        return;
    }
    if (!option.IsLocked) {
        CheckCurrencies(option);
        return;
    }
    std::string text;
    switch (option.Reason) {
        case LockReason::NeedsPrincipalRoomUpgrade:
        case LockReason::IsLocked:
            text = Localization::Localized(Token::principal_room_lvl_needed, option.NeededPrincipalRoomLevel);
            break;
        case LockReason::MaxCountReached:
            text = Localization::Localized(Token::max_count_reached);
            break;
        case LockReason::None:
            break;
    }
    Screens->OpenOkDialog(text);
}

void RoomBuildingComponent::CheckCurrencies(const PossibleRoom& option) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    // The check runs on a copy because the option is const here; the option as it came from the
    // card is what goes on to the next step.
    PossibleRoom checked = option;
    if (checked.CheckCurrencies(meta->Data()) == NeededCurrencyResult::Enough) {
        CheckBuilders(option);
        return;
    }
    if (const auto currency = meta->Get<CurrencyComponent>()) {
        // Once the shortage is settled the flow resumes at the builders and does not repeat this
        // check. The price is tested for real when SpendSoftWithHard runs on the chosen cell.
        currency->OnNotEnoughCurrency(CurrencyType::Soft, option.Price,
                                      Later([option](RoomBuildingComponent& self) { self.CheckBuilders(option); }));
    }
}

void RoomBuildingComponent::CheckBuilders(const PossibleRoom& option) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    if (!meta->AllBuildersAreBusy()) {
        OpenPossibleCells(option);
        return;
    }
    if (const auto currency = meta->Get<CurrencyComponent>()) {
        // The callback returns to this same method, so the cells open only if a builder is really
        // free by then; otherwise the player is asked again.
        currency->OnNotEnoughCurrency(CurrencyType::Builder, 1,
                                      Later([option](RoomBuildingComponent& self) { self.CheckBuilders(option); }));
    }
}

void RoomBuildingComponent::OpenPossibleCells(const PossibleRoom& option) {
    MetaModel* meta = TypedModel().Get();
    // A currency callback may arrive after the player has left the list. The state is then no
    // longer SelectingRoom, and opening cells would bring back a mode that was closed.
    if (_state != State::SelectingRoom || meta == nullptr || !Screens) {
        return;
    }
    _state = State::SelectingCell;
    // Kept as a copy, since the cell press that uses its type and price comes in a later call.
    _possibleRoom = option;
    Screens->CloseRoomButtons();
    Screens->SetCurrenciesState(false);
    // The rectangle starts at cell 0 whatever the first free position is, and spans the option's
    // lowest to highest floor.
    _buildRect = BuildingModel::AreaToRect(0, option.MaxCell, option.MinFloor, option.MaxFloor);
    if (meta->IsHardTutorial()) {
        GameCamera::FocusOnRect(_buildRect, GameSettings::Meta().zoomTime, GameSettings::Meta().zoomOffset, {});
    } else {
        // The positions may lie off the screen: the player pans to them.
        meta->ClearFlag(MetaFlag::IgnoreSceneDrag);
    }
    Screens->OpenPossiblePositions(option, [meta = TypedModel()](RoomPosition position) {
        if (MetaModel* school = meta.Get()) {
            if (const auto self = school->Get<RoomBuildingComponent>()) {
                self->OnRoomPositionSelected(position);
            }
        }
    });
}

void RoomBuildingComponent::OnRoomPositionSelected(RoomPosition position) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !_possibleRoom || _state != State::SelectingCell) {
        return;
    }
    // The order matters: with no free builder the condition ends before SpendSoftWithHard, so
    // nothing is taken. Builders are tested again because they may have become busy since the card
    // was pressed.
    if (meta->AllBuildersAreBusy() || !meta->Data().SpendSoftWithHard(_possibleRoom->Price)) {
        return;  // build mode stays open: the player may still step back
    }
    // The room takes its type's smallest size: the size range clamps the small size asked for here.
    const auto room =
        meta->Building().BuildRoom(_possibleRoom->Type, position.Floor, position.Cell, RoomSize::Small, 0, true);
    if (room == nullptr) {
        return;
    }
    room->WaitDuration(std::nullopt, std::nullopt);
    meta->RedrawHud(true);
    // Closing comes before the event, so its listeners find the state None and the chosen room
    // cleared. The new room is held by its own pointer and is not affected.
    OnClosed();
    AppEventsProvider::TriggerEvent(MetaEvents::RoomBuildStarted, {*room});
}

void RoomBuildingComponent::OnClosePressed() {
    if (!Screens) {
        return;
    }
    Screens->SetCurrenciesState(true);
    // In the list there is no earlier step to return to, so a close ends the mode. In the cells it
    // goes back one step and the Building flag stays set.
    if (_state != State::SelectingCell) {
        OnClosed();
        return;
    }
    Screens->CloseCells();
    _state = State::SelectingRoom;
    Screens->OpenRoomButtonsAgain();
    if (MetaModel* meta = TypedModel().Get()) {
        // OpenPossibleCells may have allowed dragging to reach distant cells; back in the list,
        // scene drags and taps are ignored again.
        meta->SetFlag(MetaFlag::IgnoreSceneDrag | MetaFlag::IgnoreSceneTaps);
    }
}

// The state, the chosen room and the model's flag are reset before the screens are tested, so the
// mode ends even when there are no screens to restore.
void RoomBuildingComponent::OnClosed() {
    _state = State::None;
    _possibleRoom.reset();
    if (MetaModel* meta = TypedModel().Get()) {
        meta->ClearFlag(MetaFlag::Building);
        meta->Building().UpdateCameraBounds();
    }
    if (!Screens) {
        return;
    }
    Screens->SetCurrenciesState(true);
    Screens->ShowAllItems();
    Screens->CloseRoomList();
    Screens->CloseCells();
}

}  // namespace vh
