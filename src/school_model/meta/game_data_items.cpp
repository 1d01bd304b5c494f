// The player's item list: adding, removing and finding items.

#include <algorithm>

#include <fmt/format.h>

#include "balance/items/item_configs.h"
#include "base/logging/debug.h"
#include "school_model/meta/game_data.h"

namespace vh {

// The pointer aims into the vector's own storage, so it holds only until the list next grows or
// shrinks; a caller that adds or removes items must search again. Null means that nothing matched.
const ItemData* GameData::FindItem(const std::function<bool(const ItemData&)>& predicate) const {
    const auto found = std::ranges::find_if(_items, predicate);
    return found != _items.end() ? &*found : nullptr;
}

ItemData* GameData::FindItem(const std::function<bool(const ItemData&)>& predicate) {
    const auto found = std::ranges::find_if(_items, predicate);
    return found != _items.end() ? &*found : nullptr;
}

std::vector<ItemData> GameData::GetItems(ItemType itemType) const {
    std::vector<ItemData> items;
    for (const ItemData& item : _items) {
        if (item.Type == itemType && !(itemType == ItemType::Equip && item.OwnerUnit != 0)) {
            items.push_back(item);
        }
    }
    return items;
}

std::optional<ItemData> GameData::AddItem(const ItemData& item, bool withoutCallback) {
    // True when the argument is itself an element of the list, as a pointer from FindItem or a
    // reference from Items() would be. Copies, such as those from GetItems, lie outside this
    // address range and pass.
    const bool stored = !_items.empty() && &item >= _items.data() && &item < _items.data() + _items.size();
    if (stored || item.IsNothing()) {
        return std::nullopt;
    }
    if (item.Config() == nullptr) {
        Debug::LogError(fmt::format("There is no config for item {}", item.ToString()));
        return std::nullopt;
    }
    ItemData added = item;
    if (added.Type == ItemType::Box) {
        // The level is stamped on the copy before the search below, so the comparison and the
        // stored entry both see the stamped box.
        added.SetValueInt(SchoolLevel);
    }
    const auto equal = std::ranges::find_if(_items, [&](const ItemData& other) { return other.Equals(&added); });
    if (equal != _items.end()) {
        equal->IncreaseCount(added.Count);
        // Copied before the signal, because a listener may change the list and leave the iterator
        // dangling.
        const ItemData merged = *equal;
        if (!withoutCallback) {
            ItemsListUpdated();
        }
        return merged;
    }
    if (added.Type == ItemType::Equip) {
        _items.insert(_items.begin() + GetItemInsertIndex(added), added);
        // Raised even when withoutCallback is set, which silences ItemsListUpdated alone. Merging
        // into an equal entry returns earlier and doesn't raise it.
        EquipListUpdated();
    } else {
        _items.push_back(added);
    }
    if (!withoutCallback) {
        ItemsListUpdated();
    }
    return added;
}

std::optional<ItemData> GameData::RemoveItem(const ItemData& item, bool withoutCallback) {
    const auto found = std::ranges::find_if(_items, [&](const ItemData& other) { return other.Equals(&item); });
    if (found == _items.end()) {
        return std::nullopt;
    }
    const ItemData removed = *found;  // read before the entry may go: the answer is the item found
    std::optional<ItemData> answer = removed;
    if (found->DecreaseCount()) {
        // Erasing invalidates the iterator, so the zero count is written to the answer and not
        // read back from the entry.
        _items.erase(found);
        answer->Count = 0;
    } else {
        answer->Count = found->Count;
    }
    if (!withoutCallback) {
        ItemsListUpdated();
    }
    return answer;
}

void GameData::RemoveAllItems(const std::function<bool(const ItemData&)>& predicate) {
    bool equipRemoved = false;
    // Walks from the back, so an erase shifts only entries already tested. The test comes before
    // the decrement, which lets the unsigned index stop cleanly at 0 and skips an empty list.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (predicate(_items[i])) {
            equipRemoved = equipRemoved || _items[i].Type == ItemType::Equip;
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (equipRemoved) {
        EquipListUpdated();
    }
}

int GameData::GetItemInsertIndex(const ItemData& item) const {
    const int end = static_cast<int>(_items.size());
    if (item.Type != ItemType::Equip || item.OwnerUnit != 0) {
        return end;
    }
    const IItemConfig* config = item.Config();
    const auto rarity = config != nullptr ? config->Rarity() : RarityType::Common;
    for (int i = 0; i < end; ++i) {
        const ItemData& other = _items[static_cast<std::size_t>(i)];
        if (other.Type != ItemType::Equip) {
            continue;
        }
        const IItemConfig* otherConfig = other.Config();
        // Strictly greater, so equal rarities keep their order of arrival: with equipment of
        // rarities 0, 1, 1, 3, a new 1 goes to index 3.
        if (otherConfig != nullptr && static_cast<int>(otherConfig->Rarity()) > static_cast<int>(rarity)) {
            return i;
        }
    }
    return end;
}

}  // namespace vh
