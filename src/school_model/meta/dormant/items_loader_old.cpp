/*
 * Rebuilds a list of items from raw bytes. Each read moves the position on, so the order of the
 * three reads is the format itself, and the enum values are cast without a range check.
 */
#include "school_model/meta/dormant/items_loader_old.h"

#include "core/serialization/game_serializer.h"

namespace vh {

std::vector<ItemDataOLD> ItemsLoaderOLD::Load(ByteView bytes, int& position) {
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
