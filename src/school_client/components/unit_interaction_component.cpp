/*
 * Links what happens to units in the school with the screens that show it: experience and
 * arrivals, star and ability upgrades, paid training speed-ups and the search for a unit in the
 * campaign. Presses come in through signals, the unit model or the game data decides whether the
 * action is possible, and this code turns the answer into bubbles, dialogs, redraws or a purchase.
 * The unit window and the units list are reached through IfMade, so an event skips a screen that
 * does not exist yet. Locating a unit runs from GetUnitLevelAndLocation through a popup to
 * GoToLevel.
 */
#include "school_client/components/unit_interaction_component.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "balance/building/building_balance.h"
#include "balance/battle/battle_balance.h"
#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "balance/units/unit_prototype.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_types.h"
#include "presentation/gui/game_gui.h"
#include "presentation/text/text_presets.h"
#include "school_client/components/badges_component.h"
#include "school_client/components/currency_component.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/tools/enum_tools.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/room_windows/room_unit_info_ui.h"
#include "school_screens/tooltips/popup_ui.h"
#include "school_screens/unit_window/unit_info_ui.h"
#include "school_screens/units_list/units_list_ui.h"

namespace vh {

using AbilityUpgradeError = MetaUnitModelBase::AbilityUpgradeError;
using SpeedUpMessage = MetaUnitModelBase::UnitTrainingSpeedUpMessage;
using ExpResult = MetaUnitModelBase::ExpIncreaseResultType;

namespace {

/// "Gym" rather than "GYM" or "gym": a room's name inside a sentence.
std::string SentenceCase(const std::string& text) {
    std::string lower = AsciiLowerText(text);
    if (!lower.empty()) {
        // The cast is needed because toupper accepts only unsigned char values and EOF, and a byte
        // above 127 is negative where char is signed.
        lower[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0])));
    }
    return lower;
}

// Called after changes that can open or use up an action on a unit: a gained level, a new unit or
// a star upgrade.
void UpdateUnitBadges(MetaModel& meta) {
    if (const auto badges = meta.Get<BadgesComponent>()) {
        badges->Update(BadgeNotificationType::UnitsActions, true);
    }
}

}  // namespace

// The speed-up signal is reached without a window object, so it can be connected at once. The
// equip counter's handler looks the list up at each event, and a list that does not exist is left
// alone.
void UnitInteractionComponent::Start() {
    // The unit window is made on its first use and then connects itself here (ConnectWindow), so that a school
    // that never shows it never builds it.
    _speedUp = RoomUnitInfoUI::PressedSpeedUp().Connect([this](MetaUnitModel& unit) { OnPressedSpeedUpTraining(unit); });
    if (MetaModel* meta = TypedModel().Get()) {
        if (const auto items = meta->Get<ItemsComponent>()) {
            _equipActions = items->EquipActionsCountChanged.Connect([] {
                if (UnitsListUI* list = UnitsListUI::IfMade()) {
                    list->RedrawPossibleActionsCounts();
                }
            });
        }
    }
}

// The connections are kept in the component's fields, so a later call puts the new window's
// connections in place of the old ones.
void UnitInteractionComponent::ConnectWindow(UnitInfoUI& window) {
    _locate = window.PressedLocateUnit.Connect(
        [this](const std::string& prototype, RectTransform& anchor) { OnPressedLocateUnit(prototype, anchor); });
    _ability = window.PressedUpgradeAbility.Connect(
        [this](MetaUnitModel& unit, AbilityGroup group, glm::vec3 at) { OnPressedUpgradeAbility(unit, group, at); });
    _stars = window.PressedUpgradeUnitStars.Connect([this](MetaUnitModel& unit) { UpgradeUnitStars(unit); });
    // A question rather than an event: the window calls this function for an answer. It holds the
    // component by plain pointer and so is valid only as long as the component lives.
    window.CheckIfExistsInRewards = [this](const std::string& prototype) { return CheckIfExistsInRewards(prototype); };
}

// Shows one bubble for the experience and a second one if levels were gained. Nothing appears
// during a battle or when the level cap kept the experience out.
void UnitInteractionComponent::OnUnitExpIncreased(MetaUnitModel& unit,
                                                  const MetaUnitModelBase::ExpIncreaseResult& result) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || meta->HasFlag(MetaFlag::BattleMode) || result.Result == ExpResult::NotIncreasedBecauseOfLevelCap) {
        return;
    }
    // Over the unit's card while the room window shows it, else where the player last touched.
    std::optional<glm::vec2> at;
    if (const RoomInfoUI* info = GameGUI::Get<RoomInfoUI>(SceneType::Meta); info != nullptr && info->IsOpened()) {
        at = info->GetUnitCardPos(unit);
    }
    // Rounded to a whole number for display only: 12.6 shows as +13. In the default rounding mode
    // halves go to the even neighbour, so 2.5 shows as +2 and 3.5 as +4.
    GameGUI::ShowNotificationBubble(fmt::format("+{}", static_cast<int>(std::nearbyint(result.AddedExp))), at);
    if (result.LevelUpgrades > 0) {
        if (NotificationBubbleUI* bubble = GameGUI::ShowNotificationBubble(
                fmt::format("+{} {}", result.LevelUpgrades, Localization::Localized(Token::lvl)), at)) {
            bubble->SetType(NotificationBubbleType::LevelUp);
        }
        // The badges depend on levels, not on experience alone, so they are refreshed only here.
        UpdateUnitBadges(*meta);
    }
}

void UnitInteractionComponent::OnUnitAddedToSchool(MetaUnitModel& unit) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    UpdateUnitBadges(*meta);
    meta->RedrawHud(true);
    // Cleared before the list is redrawn, so the redraw already sees the unit without the flag.
    unit.ClearFlag(UnitFlag::WaitingForDestiny);
    if (UnitsListUI* list = UnitsListUI::IfMade()) {
        list->Redraw();
    }
}

// The model performs the upgrade and reports whether it happened; on a refusal no screen is
// touched. After a success the badges, the list and the window are refreshed before the unit's
// screen is opened.
void UnitInteractionComponent::UpgradeUnitStars(MetaUnitModel& unit) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !unit.UpgradeStars()) {
        return;
    }
    UpdateUnitBadges(*meta);
    if (UnitsListUI* list = UnitsListUI::IfMade()) {
        list->UpdateUnlockedUnit(unit);
    }
    if (UnitInfoUI* window = UnitInfoUI::IfMade()) {
        window->Redraw();
    }
    // The handler may be unset, hence the test before the call.
    if (const auto& open = MetaScreens::Current().openUnit) {
        open(unit, false);
    }
}

// Asks the model about one more level first, so that a refusal can be explained at the place of
// the press. Three refusals have a text; a general error and the tutorial's lock stay silent.
void UnitInteractionComponent::OnPressedUpgradeAbility(MetaUnitModel& unit, AbilityGroup group, glm::vec3 position) {
    const auto info = unit.GetAbilityUpgradeInfo(group, 1);
    const glm::vec2 at(position.x, position.y);
    switch (info.Error) {
        case AbilityUpgradeError::MaxLevelReached:
            GameGUI::ShowErrorNotificationBubble(Token::max_level_reached, at);
            return;
        case AbilityUpgradeError::NotEnoughSkillPoints:
            GameGUI::ShowErrorNotificationBubble(Token::not_enough_resources, at);
            return;
        case AbilityUpgradeError::FighterSkillCap:
            GameGUI::ShowErrorNotificationBubble(Token::upgrade_fighter_skill, at);
            return;
        case AbilityUpgradeError::Error:
        case AbilityUpgradeError::LockedInTutorial:
            return;
        case AbilityUpgradeError::None:
        // A lock by stars is not answered here but passed on with the allowed case, and
        // UpgradeAbility has the last word on it.
        case AbilityUpgradeError::LockedByStar:
            break;
    }
    // A refusal at this point ends the press without a bubble or a redraw.
    if (!unit.UpgradeAbility(group)) {
        return;
    }
    if (UnitInfoUI* window = UnitInfoUI::IfMade()) {
        window->PlayLevelUpAnim(true).RedrawAbilities(true);
    }
    if (UnitsListUI* list = UnitsListUI::IfMade()) {
        list->RedrawPossibleActionsCounts();
    }
}

// Works through the outcomes in order: a finished training is collected, an obstacle is explained
// in a dialog, an affordable price leads to the speed-up, and a shortage goes to the currency
// component.
void UnitInteractionComponent::OnPressedSpeedUpTraining(MetaUnitModel& unit) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    const auto info = unit.GetTrainingSpeedUpInfo();
    // Must come before the general message test below, which would otherwise answer a finished
    // training with a dialog instead of collecting it.
    if (info.Message == SpeedUpMessage::TrainingIsOver) {
        unit.ReceiveTrainingRoomExp(false);  // nothing to pay for: the finished cycle is collected
        return;
    }
    if (info.Message != SpeedUpMessage::None) {
        GameGUI::OpenDialogOk(GetTrainingSpeedUpMessage(unit, info.Message), {});
        return;
    }
    if (meta->Data().GetNeededCurrencyResult(info.Currency, info.Price) == NeededCurrencyResult::Enough) {
        unit.SpeedUpTraining();
        return;
    }
    if (const auto currency = meta->Get<CurrencyComponent>()) {
        const auto shared = std::static_pointer_cast<MetaUnitModel>(unit.SharedUnit());
        // The callback may run after this method has returned, so it holds the unit weakly: it
        // neither keeps a unit alive nor touches one that is gone.
        const std::weak_ptr<MetaUnitModel> weak = shared;
        currency->OnNotEnoughCurrency(info.Currency, info.Price, [weak] {
            if (const auto bought = weak.lock()) {
                bought->SpeedUpTraining();
            }
        });
    }
}

// The switch has no default, so a value it does not list falls through to the last line and is
// shown as its number.
std::string UnitInteractionComponent::GetTrainingSpeedUpMessage(const MetaUnitModelBase& unit,
                                                                SpeedUpMessage message) {
    const auto roomName = [](RoomType type) { return SentenceCase(Localization::Localized(type)); };
    switch (message) {
        case SpeedUpMessage::None:
            return {};
        case SpeedUpMessage::MaxLevelReached:
            return Localization::Localized(Token::max_level_reached);
        case SpeedUpMessage::RoomUpgradeNeeded: {
            const auto room = unit.JobRoom();
            // A unit without a job room gets the same sentence with an empty name instead of a
            // null access.
            return Localization::Localized(Token::upgrade_needed, room != nullptr ? roomName(room->Type()) : "");
        }
        case SpeedUpMessage::FighterSkillCap:
            return Localization::Localized(Token::upgrade_fighter_skill);
        // Names the room that trains the fighter skill, which need not be the one the unit works
        // in.
        case SpeedUpMessage::MainLevelTrainingRoomUpgradeNeeded: {
            return Localization::Localized(Token::upgrade_needed,
                                           roomName(EnumTools::GetTrainingRoom(UnitParam::FighterSkill)));
        }
        case SpeedUpMessage::TrainingIsOver:
            return Localization::Localized(Token::training_is_over);
        case SpeedUpMessage::UnitIsOnTheWay:
            return Localization::Localized(Token::unit_is_on_the_way);
        case SpeedUpMessage::RoomIsInProgress:
            return Localization::Localized(Token::room_is_in_progress);
    }
    return std::to_string(static_cast<int32_t>(message));  // a message newer than this table
}

// Returns location first and level second, or -1 for both when there is nothing to show. The
// location counts from 0, so the popup adds 1, while the level is shown as it is: the pair 2 and
// 14 reads as level 14 in location 3.
std::pair<int, int> UnitInteractionComponent::GetUnitLevelAndLocation(const std::string& prototypeName) const {
    const MetaModel* meta = TypedModel().Get();
    const BattleBalance* battle = GameBalance::Battle();
    // A unit that has reached its last star counts as not found, so CheckIfExistsInRewards is
    // false for it as well.
    if (meta == nullptr || battle == nullptr || meta->Units().MaxStarsLevelReached(prototypeName)) {
        return {-1, -1};
    }
    const std::string wanted = AsciiLowerText(prototypeName);
    const std::vector<int> levels =
        battle->GetRewardsLevels(battle::BattleData::MaxUnlockedPVELevel(), [&wanted](const Reward& reward) {
            // Both names are lowered before comparing, so a difference in ASCII case between the
            // reward and the prototype does not hide a match.
            return reward.Type == RewardType::Unit && AsciiLowerText(reward.StrValue) == wanted;
        }, false);
    if (levels.empty()) {
        return {-1, -1};
    }
    // The rewards name only levels of the campaign, so the balance's own count of levels places it.
    const int location = battle->GetLocationByAbsoluteLevel(levels.front());
    return location < 0 ? std::pair{-1, -1} : std::pair{location, levels.front()};
}

bool UnitInteractionComponent::CheckIfExistsInRewards(const std::string& prototypeName) const {
    // The location alone is enough, since a failed search sets both numbers to -1 and a successful
    // one never gives a negative location.
    return GetUnitLevelAndLocation(prototypeName).first != -1;
}

void UnitInteractionComponent::OnPressedLocateUnit(const std::string& prototypeName, RectTransform& anchor) {
    PopupUI* popup = GameGUI::Get<PopupUI>();
    if (popup == nullptr) {
        return;
    }
    const UnitPrototype* prototype = UnitPrototype::Get(prototypeName);
    // This relies on the order of UnitSource: values after Battle get a text about their source,
    // with a key built from the enumerator's name. Battle, the values before it and an unknown
    // prototype go on to the campaign search, so a new enumerator's position decides its branch.
    if (prototype != nullptr && prototype->Source > UnitSource::Battle) {
        popup->Open(anchor, Localization::Localized(fmt::format("source_{}", EnumName(prototype->Source))), false);
        return;
    }
    // The pair is also kept whole because the button's callback below captures it.
    const std::pair<int, int> place = GetUnitLevelAndLocation(prototypeName);
    const auto [location, level] = place;
    if (location == -1) {
        return;
    }
    // A location the player has not reached gets only a text, without the button. With the player
    // at index 2, a unit found at index 3 is announced as location 4.
    if (location > battle::BattleData::PVELocation()) {
        popup->Open(anchor, Localization::Localized(Token::locate_unit_locked, location + 1), false);
        return;
    }
    const auto marked = [](int value) {
        return GameGUITools::AddSize(GameGUITools::AddColor(std::to_string(value), TextColorType::Red),
                                     TextSizeType::_125);
    };
    popup->Open(anchor, Localization::Localized(Token::locate_unit_shards, marked(level), marked(location + 1)), true);
    // The name is captured as a copy, since the press comes after this method and its reference
    // parameter are gone.
    popup->ShowBtn(Token::locate_unit_goto, [this, prototypeName, place] { GoToLevel(prototypeName, place); }, true);
}

void UnitInteractionComponent::GoToLevel(const std::string& prototypeName, std::pair<int, int> place) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || place.first < 0) {
        return;
    }
    Debug::Log(fmt::format("Locate unit {} at ({}, {})", prototypeName, place.first, place.second));
    // The mode is switched before the map is asked for a level, and also when the early return
    // below leaves the map where it opens.
    meta->SwitchToBattleMode(battle::BattleType::Campaign, false);
    // Both numbers must match; another level of the current location still has to be opened
    // explicitly.
    if (place.first == battle::BattleData::PVELocation() && place.second == battle::BattleData::PVELevel()) {
        return;  // the map opens at the current level by itself
    }
    if (const auto& open = MetaScreens::Current().openLevelAndLocation) {
        open(place.first, place.second);
    }
}

}  // namespace vh
