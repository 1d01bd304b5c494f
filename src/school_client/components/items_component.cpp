/*
 * Connects the inventory, box reveal and unit window to the item rules in ItemsComponentBase.
 * Start subscribes to their events and makes a first count of equip actions, which is renewed on
 * spawns, level-ups and changes to the equipment list. Opening a box lets the base class draw the
 * rewards, hands them to the school and then shows them. Equipping and raising a rank share one
 * path: copy the modifiers, let the base class act, and announce the difference.
 */
#include "school_client/components/items_component.h"

#include <fmt/format.h>

#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_types.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/box_opening/box_opening_ui.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/inventory/inventory_ui.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/inventory/item_info_ui.h"

namespace vh {

ItemsComponent::ItemsComponent(MetaModel& model) : ItemsComponentBase(model) {}

// Null when the model is gone or is not a MetaModel, so callers test the result.
MetaModel* ItemsComponent::Meta() const { return dynamic_cast<MetaModel*>(Model().Get()); }

void ItemsComponent::Start() {
    ItemsComponentBase::Start();
    _inventoryAction = InventoryUI::ItemActionEvent().Connect([this](const ItemData& item) {
        OnInventoryItemActionEvent(item);
    });
    _oneMoreBox = BoxOpeningUI::OpenBoxEvent().Connect([this](const ItemData& box) { OpenBox(box); });
    // The first count raises no event; the later ones, from the handlers here, do.
    UpdateEquipActionsCount(nullptr, false);
    if (MetaModel* meta = Meta()) {
        _unitSpawned = meta->Units().UnitSpawned.Connect([this](MetaUnitModel& unit) {
            UpdateEquipActionsCount(&unit, true);
        });
    }
    _levelUp = MetaUnitModelBase::LevelUpEvent().Connect([this](MetaUnitModelBase& unit) {
        UpdateEquipActionsCount(&unit, true);
    });
}

void ItemsComponent::UpdateEquipActionsCount(MetaUnitModelBase* unit, bool throwEvent) {
    if (unit != nullptr) {
        // The qualifier is needed: this class's overload takes a pointer and hides the base one
        // that takes a reference.
        ItemsComponentBase::UpdateEquipActionsCount(*unit, throwEvent);
        return;
    }
    MetaModel* meta = Meta();
    if (meta == nullptr) {
        return;
    }
    for (const auto& each : meta->Units().All()) {
        if (each) {
            ItemsComponentBase::UpdateEquipActionsCount(*each, throwEvent);
        }
    }
}

void ItemsComponent::OnEquipListUpdated() {
    ItemsComponentBase::OnEquipListUpdated();
    // The list is shared by the school, so one change can alter what several units may put on.
    UpdateEquipActionsCount(nullptr, true);
}

void ItemsComponent::OnItemsListUpdated() {
    ItemsComponentBase::OnItemsListUpdated();
    if (auto* inventory = GameGUI::Get<InventoryUI>()) {
        inventory->RedrawItemsList(true);
    }
}

void ItemsComponent::OnInventoryItemActionEvent(const ItemData& item) {
    // Anything that is not equipment is treated as a box.
    if (item.Type == ItemType::Equip) {
        if (auto* info = GameGUI::Get<ItemInfoUI>()) {
            info->Open(item);
        }
        return;
    }
    OpenBox(item);
}

OpenedBoxResult ItemsComponent::OpenBox(const ItemData& boxItem) {
    if (boxItem.Config() == nullptr) {
        // Using it up would give an empty list for a box the player paid for: it stays until the row is back.
        Debug::LogError(fmt::format("The box {} has no row in the items balance and is not opened", boxItem.Id));
        return {};
    }
    OpenedBoxResult result = ItemsComponentBase::OpenBox(boxItem);
    // A failed opening is passed back as it is, with no rewards granted and no window opened.
    if (!result.Success || !result.OpenedBox) {
        return result;
    }
    // Granting does not depend on the reveal: the rewards are received even when the window is not
    // available.
    if (MetaModel* meta = Meta()) {
        meta->ReceiveRewards(result.Rewards, false);
    }
    if (auto* window = GameGUI::Get<BoxOpeningUI>()) {
        window->Open(*result.OpenedBox, result.Rewards);
    }
    return result;
}

void ItemsComponent::OnUnitEquipItemPressed(MetaUnitModelBase& unit, ItemCellUI& itemUI) {
    if (!itemUI.StateInfo || itemUI.StateInfo->Config == nullptr) {
        return;
    }
    // A copy, so the checks and EquipItem work with the state at the time of the press even if the
    // cell is redrawn meanwhile.
    const UnitEquipStateInfo state = *itemUI.StateInfo;
    Debug::Log(fmt::format("{0} of {1} pressed", state.Config->TokenShort(), unit.ToString()));
    // Checked before the level: a piece the player lacks opens its info window even when the
    // unit's level is also too low.
    if (!state.Has(UnitEquipItemState::ExistsInInventory)) {
        if (auto* info = GameGUI::Get<ItemInfoUI>()) {
            info->Open(state.Config->ToItem());
        }
        return;
    }
    if (state.Has(UnitEquipItemState::LevelNeeded)) {
        if (auto* bubbles = GameGUI::Get<NotificationBubbles>()) {
            bubbles->ShowBubble(Localization::Localized(Token::unit_lvl_needed, state.Config->MinLevel));
        }
        return;
    }
    // Must be a copy, because equipping changes the unit's own modifiers. The difference holds
    // only the gain: a modifier that goes from 10 to 15 is announced as 5.
    const BattleSpecsModifiers before = unit.EquipSpecsModifiers->Copy();
    if (EquipItem(&unit, state)) {
        OnItemEquippedOrRankIncreased(unit, *unit.EquipSpecsModifiers - before, 0.0f);
        itemUI.PlayParticlesAnim();
    }
}

void ItemsComponent::OnIncreaseRankPressed(MetaUnitModelBase& unit) {
    const BattleSpecsModifiers before = unit.EquipSpecsModifiers->Copy();
    if (IncreaseRank(unit)) {
        // The gains' bubbles wait 1 here, whereas equipping passes 0.
        OnItemEquippedOrRankIncreased(unit, *unit.EquipSpecsModifiers - before, 1.0f);
    }
}

void ItemsComponent::OnItemEquippedOrRankIncreased(MetaUnitModelBase& unit, const BattleSpecsModifiers& changedSpecs,
                                                   float specsDelay) {
    // Listeners are told before the recount, so during this signal the counts of equip actions may
    // still be the old ones.
    ItemEquippedOrRankIncreased(unit, changedSpecs, specsDelay);
    UpdateEquipActionsCount(nullptr, true);
}

void ItemsComponent::FindItem(const ItemLocationInfo& levelAndLocation) {
    MetaModel* meta = Meta();
    if (meta == nullptr) {
        return;
    }
    // Happens in either case below; the level opener is called only when the campaign is not
    // already at the wanted location and level.
    meta->SwitchToBattleMode(battle::BattleType::Campaign, false);
    if (levelAndLocation.Location == battle::BattleData::PVELocation() &&
        levelAndLocation.Level == battle::BattleData::PVELevel()) {
        return;
    }
    if (const auto& open = MetaScreens::Current().openLevelAndLocation) {
        open(levelAndLocation.Location, levelAndLocation.Level);
    }
}

}  // namespace vh
