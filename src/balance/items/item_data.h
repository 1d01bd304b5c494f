#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/data/balance_enums.h"
#include "core/serialization/serializable_data.h"
#include "core/tools/vector_int.h"

namespace vh {

class IItemConfig;

/// One entry of the player's item list: an equipment piece, a box or a unit's shards, saved as a length-prefixed
/// byte record.
class ItemData final {
public:
    int32_t Id = -1;
    ItemType Type = ItemType::None;
    uint8_t OwnerUnit = 0;  ///< 0: in the inventory
    uint8_t OwnerUnitSlot = 0;
    uint8_t Count = 1;
    float Value = -1.0f;  ///< a box's school level, or a unit's shard count
    VH_FIELDS(ItemData, Id, Type, OwnerUnit, OwnerUnitSlot, Count, Value);

    ItemData() = default;
    ItemData(ItemType type, int32_t id) : Id(id), Type(type) {}

    /// The value truncated toward zero; a value no int holds (a damaged record, NaN) reads as the most negative int.
    [[nodiscard]] int ValueInt() const { return detail::TruncateToInt(Value); }
    void SetValueInt(int value) { Value = static_cast<float>(value); }

    /// The balance row of this item, looked up on first use; null for unit shards and unknown ids.
    [[nodiscard]] const IItemConfig* Config() const;
    [[nodiscard]] bool IsNothing() const { return Id > 9999; }
    void SetUnitOwner(uint8_t unitId, uint8_t slot) {
        OwnerUnit = unitId;
        OwnerUnitSlot = slot;
    }
    /// Same kind, id, owner and slot, and a value within the float tolerance; the count is not compared.
    [[nodiscard]] bool Equals(const ItemData* other) const;
    [[nodiscard]] ItemData GetCopy() const { return ItemData(Type, Id); }
    [[nodiscard]] std::string ToString() const;

    /// Adds to the count. A count byte holds 255 at most: more saturates there with a warning, because wrapping
    /// would silently lose the pieces.
    void IncreaseCount(int n);
    /// Takes one away; true when the entry is now empty. An empty entry stays at 0.
    bool DecreaseCount();

    /// Re-maps a worn piece to the piece of the prototype's set for `rank` in `slot`; nothing when any is missing.
    void UpdateId(const class UnitPrototype& prototype, int rank, uint8_t slot);

    void Serialize(Bytes& bytes) const;
    ItemData& Deserialize(ByteView bytes, int& position, int dataVersion);
    static void Save(Bytes& bytes, const std::vector<ItemData>& items);
    static std::vector<ItemData> Load(ByteView bytes, int& position, int dataVersion);

    /// Forgets the cached row, so the next Config() asks the current balance again.
    void ResetConfig() { _configLooked = false; }

private:
    mutable const IItemConfig* _config = nullptr;
    mutable bool _configLooked = false;
};

}  // namespace vh
