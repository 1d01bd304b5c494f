#pragma once

#include "balance/battle/battle_specs_modifiers.h"
#include "base/signal.h"
#include "school_model/meta/items_component_base.h"

namespace vh {

class ItemCellUI;
class MetaModel;
class MetaUnitModel;
class MetaUnitModelBase;

/// The school's side of equipment and boxes: it answers the inventory's and the box reveal's buttons, grants an
/// opened box's rewards before the reveal shows them, and keeps every unit's count of possible equip actions.
class ItemsComponent final : public ItemsComponentBase {
public:
    explicit ItemsComponent(MetaModel& model);

    /// Raised after a piece was put on or a rank raised, with the unit's gains (its equipment modifiers after
    /// minus before) and how long the gains' bubbles wait; the unit window redraws and shows them.
    Signal<MetaUnitModelBase&, const BattleSpecsModifiers&, float> ItemEquippedOrRankIncreased;

    void Start() override;
    void OnEquipListUpdated() override;
    void OnItemsListUpdated() override;
    /// Opens a box: the rules use it up and draw, the rewards are granted at once, then the reveal plays them.
    /// A box the balance no longer knows is refused before it is used up.
    OpenedBoxResult OpenBox(const ItemData& boxItem) override;

    /// A press on an equipment slot of the unit window.
    void OnUnitEquipItemPressed(MetaUnitModelBase& unit, ItemCellUI& itemUI);
    void OnIncreaseRankPressed(MetaUnitModelBase& unit);
    /// Leads to the campaign level where an item drops.
    void FindItem(const ItemLocationInfo& levelAndLocation);
    /// Recounts one unit, or every unit of the school with none.
    void UpdateEquipActionsCount(MetaUnitModelBase* unit, bool throwEvent);

private:
    void OnInventoryItemActionEvent(const ItemData& item);
    void OnItemEquippedOrRankIncreased(MetaUnitModelBase& unit, const BattleSpecsModifiers& changedSpecs,
                                       float specsDelay);
    [[nodiscard]] MetaModel* Meta() const;

    ScopedConnection _inventoryAction;
    ScopedConnection _oneMoreBox;
    ScopedConnection _unitSpawned;
    ScopedConnection _levelUp;
};

}  // namespace vh
