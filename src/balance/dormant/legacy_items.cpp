/*
 * Ties an old consumable to its battle row on construction; both Use methods only log an error and
 * return false.
 */
#include "balance/dormant/legacy_items.h"

#include "balance/data/game_balance.h"
#include "base/logging/debug.h"

namespace vh {

Consumable::Consumable(ConsumableItemTypeOLD type, RarityType rarity) : BaseItem(type, rarity) {
    // Without a current battle section the row pointer stays null.
    if (const BattleBalance* battle = GameBalance::Battle()) {
        _data = battle->GetConsumableItem(type);
    }
}

bool Consumable::Use() {
    Debug::LogError("using an old consumable is not implemented");
    return false;
}

bool Resource::Use() {
    Debug::LogError("using an old resource is not implemented");
    return false;
}

}  // namespace vh
