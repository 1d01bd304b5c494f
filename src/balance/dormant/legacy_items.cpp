#include "balance/dormant/legacy_items.h"

#include "balance/data/game_balance.h"
#include "core/logging/debug.h"
#include "core/serialization/game_serializer.h"

namespace vh {

Consumable::Consumable(ConsumableItemTypeOLD type, RarityType rarity) : BaseItem(type, rarity) {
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

std::vector<ItemDataOLD> ItemDataOLD::Load(ByteView bytes, int& position) {
    const int count = GameSerializer::ToInt(bytes, position);
    std::vector<ItemDataOLD> items;
    for (int i = 0; i < count; ++i) {
        ItemDataOLD& item = items.emplace_back();
        item.ItemType = static_cast<::vh::ItemType>(GameSerializer::ToByte(bytes, position));
        item.RarityType = static_cast<::vh::RarityType>(GameSerializer::ToByte(bytes, position));
        item.ItemClass = static_cast<ItemClassOLD>(GameSerializer::ToByte(bytes, position));
    }
    return items;
}

}  // namespace vh
