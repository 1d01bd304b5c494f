/*
 * Implements an inventory entry: its cached link to a balance row, its count and its byte record.
 * Config resolves the type and id through the current balance and remembers the answer, so code
 * that changes either must call ResetConfig, as UpdateId and Deserialize do. Save and Load handle
 * a list as a count followed by the records.
 */
#include "balance/items/item_data.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "core/serialization/game_serializer.h"

namespace vh {

const IItemConfig* ItemData::Config() const {
    if (!_configLooked) {
        const ItemsBalance* items = GameBalance::Items();
        _config = items != nullptr ? items->GetConfig(*this) : nullptr;
        // A lookup made before the items balance exists is not remembered, so the next call tries
        // again; a null found in a loaded balance is.
        _configLooked = items != nullptr;
    }
    return _config;
}

bool ItemData::Equals(const ItemData* other) const {
    return other != nullptr && other->Type == Type && other->Id == Id && other->OwnerUnit == OwnerUnit &&
           other->OwnerUnitSlot == OwnerUnitSlot && std::fabs(other->Value - Value) < 1e-6f;
}

std::string ItemData::ToString() const {
    if (const IItemConfig* config = Config()) {
        if (auto token = config->TokenShort(); !token.empty()) {
            return token;
        }
    }
    return fmt::format("(Item {} {})", EnumText(Type), Id);
}

void ItemData::IncreaseCount(int n) {
    // The sum is made in int, where a byte would wrap: 250 plus 10 gives 260 and saturates at 255,
    // while 3 plus -5 ends at 0.
    const int total = static_cast<int>(Count) + n;
    if (total > 255) {
        Debug::LogWarning(fmt::format("{} holds at most 255, {} asked", ToString(), total));
        Count = 255;
        return;
    }
    Count = static_cast<uint8_t>(total < 0 ? 0 : total);
}

bool ItemData::DecreaseCount() {
    if (Count == 0) {
        return false;
    }
    --Count;
    return Count == 0;
}

void ItemData::UpdateId(const UnitPrototype& prototype, int rank, uint8_t slot) {
    const ItemsBalance* items = GameBalance::Items();
    if (items == nullptr || rank < 0 || rank >= static_cast<int>(prototype.RankSets.size())) {
        return;
    }
    for (const EquipSetConfig& set : items->Sets) {
        if (set.Id == prototype.RankSets[static_cast<std::size_t>(rank)]) {
            // A slot beyond the set's pieces leaves the item unchanged, and the search still ends
            // at the first set with this id.
            if (slot < set.Equips.size()) {
                Id = set.Equips[slot];
                ResetConfig();
            }
            return;
        }
    }
}

void ItemData::Serialize(Bytes& bytes) const {
    const std::size_t start = bytes.size();
    // Holds the place of the length, which is known only after the fields are written. It does not
    // count itself, and one byte limits the record to 255 bytes after it.
    bytes.push_back(0);
    GameSerializer::Append(bytes, Id);
    bytes.push_back(static_cast<uint8_t>(Type));
    bytes.push_back(OwnerUnit);
    bytes.push_back(OwnerUnitSlot);
    GameSerializer::Append(bytes, Value);
    bytes.push_back(Count);
    bytes[start] = static_cast<uint8_t>(bytes.size() - start - 1);
}

ItemData& ItemData::Deserialize(ByteView bytes, int& position, int /*dataVersion*/) {
    const int start = position;
    const int length = GameSerializer::ToByte(bytes, position);
    Id = GameSerializer::ToInt(bytes, position);
    Type = static_cast<ItemType>(GameSerializer::ToByte(bytes, position));
    OwnerUnit = GameSerializer::ToByte(bytes, position);
    OwnerUnitSlot = GameSerializer::ToByte(bytes, position);
    Value = GameSerializer::ToFloat(bytes, position);
    // A record that ends before the count leaves Count as it was, which is 1 for an entry made by
    // Load.
    if (position < start + 1 + length) {
        Count = GameSerializer::ToByte(bytes, position);
    }
    position = start + 1 + length;  // later versions may append fields
    ResetConfig();
    return *this;
}

void ItemData::Save(Bytes& bytes, const std::vector<ItemData>& items) {
    // An empty list adds no bytes at all, not even a zero count.
    if (items.empty()) {
        return;
    }
    GameSerializer::Append(bytes, static_cast<int32_t>(items.size()));
    for (const ItemData& item : items) {
        item.Serialize(bytes);
    }
}

std::vector<ItemData> ItemData::Load(ByteView bytes, int& position, int dataVersion) {
    const int count = GameSerializer::ToInt(bytes, position);
    std::vector<ItemData> items;
    for (int i = 0; i < count; ++i) {
        items.emplace_back().Deserialize(bytes, position, dataVersion);
    }
    return items;
}

}  // namespace vh
