/*
 * Holds the item lists of the balance and finds a row by type and id, giving null for types other
 * than equipment and boxes.
 */
#pragma once

#include <vector>

#include "balance/data/parsable.h"
#include "balance/items/item_configs.h"

namespace vh {

/// The items section: equipment, equipment sets, boxes and drop groups.
class ItemsBalance final : public IParsable {
public:
    std::vector<EquipItemConfig> Equip;
    std::vector<EquipSetConfig> Sets;
    std::vector<BoxItemConfig> Boxes;
    // The type is written with its namespace because the member has the same name and would hide
    // it.
    std::vector<::vh::DropGroup> DropGroup;
    VH_FIELDS(ItemsBalance, Equip, Sets, Boxes, DropGroup);

    [[nodiscard]] const EquipItemConfig* GetEquipConfig(int id) const;
    [[nodiscard]] const IItemConfig* GetConfig(ItemType type, int id) const;
    [[nodiscard]] const IItemConfig* GetConfig(const ItemData& item) const { return GetConfig(item.Type, item.Id); }
    void OnParsed() override;
};

}  // namespace vh
