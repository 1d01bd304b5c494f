#pragma once

#include <vector>

#include "balance/dormant/legacy_items.h"
#include "core/serialization/serializable_data.h"

namespace vh {

/// Reads the item list of the older item design: an int count, then three bytes per item (type, rarity, class).
/// No record holds that list any more and nothing calls the reader.
class ItemsLoaderOLD final {
public:
    /// Reads from `position` on and moves it past the list; a list that runs past the bytes throws, as every byte
    /// reader does, and a count below 1 reads an empty list.
    static std::vector<ItemDataOLD> Load(ByteView bytes, int& position);
};

}  // namespace vh
