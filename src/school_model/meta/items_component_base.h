#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance/items/item_data.h"
#include "balance/rewards/reward.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

class DropGroup;
class EquipItemConfig;
class GameData;
class IItemConfig;
class ItemsBalance;
class MetaUnitModelBase;

/// What stands between a unit and one piece of the set its next rank needs.
enum class UnitEquipItemState : int32_t {
    None = 0,
    Equipped = 1,
    ExistsInInventory = 2,
    LevelNeeded = 4,
    CanFind = 8,
};
VH_ENUM(UnitEquipItemState, None, Equipped, ExistsInInventory, LevelNeeded, CanFind);

namespace UnitEquipItemStateExtensions {
/// True when every bit of `flag` is set in `value`.
constexpr bool HasFlag(UnitEquipItemState value, UnitEquipItemState flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
}  // namespace UnitEquipItemStateExtensions

constexpr UnitEquipItemState operator|(UnitEquipItemState a, UnitEquipItemState b) {
    return static_cast<UnitEquipItemState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// One needed piece of a unit's next rank.
struct UnitEquipStateInfo final {
    /// An unworn inventory item of the piece's id, when there is one.
    std::optional<ItemData> InventoryItem;
    const EquipItemConfig* Config = nullptr;
    UnitEquipItemState State = UnitEquipItemState::None;
    int Info = 0;  ///< the needed unit level when LevelNeeded is set
    uint8_t Slot = 0;

    [[nodiscard]] bool Has(UnitEquipItemState flag) const { return UnitEquipItemStateExtensions::HasFlag(State, flag); }
    [[nodiscard]] std::string ToString() const;
};

struct OpenedBoxResult final {
    bool Success = false;
    std::vector<Reward> Rewards;
    std::optional<ItemData> OpenedBox;
};

/// A campaign level that drops an item.
struct ItemLocationInfo final {
    int Level = 0;  ///< absolute campaign level
    int LevelInLocation = 0;
    int Location = 0;
    bool Unlocked = false;

    ItemLocationInfo(int level, int currentLevel);
};

/// The item rules of the school: the pieces a unit's next rank needs and their states, equipping, raising ranks,
/// the badge counts of possible equip actions, where items drop, and opening boxes into drawn rewards.
class ItemsComponentBase : public ComponentBase {
public:
    Signal<> EquipActionsCountChanged;

    explicit ItemsComponentBase(ModelBase& model) : ComponentBase(model) {}
    ~ItemsComponentBase() override;

    /// Takes the player data and the items balance, and installs this component's count on the units.
    void Start() override;
    virtual void OnEquipListUpdated() {}
    virtual void OnItemsListUpdated() {}
    /// Uses up one box of an equal stored entry and draws its rewards; they are not granted here.
    virtual OpenedBoxResult OpenBox(const ItemData& boxItem);

    /// The pieces of the set the unit's rank needs, in slot order; none past the last rank or without a set row.
    [[nodiscard]] std::optional<std::vector<const EquipItemConfig*>> GetEquipNeededForNextUnitRank(
        const MetaUnitModelBase& unit) const;
    /// The equipment the unit wears, in item list order.
    [[nodiscard]] std::vector<ItemData> GetCurrentUnitEquip(const MetaUnitModelBase& unit) const;
    /// One entry per needed piece. A worn piece in the wrong slot is taken off on the way.
    std::vector<UnitEquipStateInfo> GetCurrentUnitEquipStates(const MetaUnitModelBase& unit);
    UnitEquipStateInfo GetCurrentUnitEquipState(const EquipItemConfig* config, std::vector<ItemData>& currentItems,
                                                const MetaUnitModelBase& unit, uint8_t slot);
    /// Puts one inventory piece on the unit in the entry's slot; false unless the piece is there and the level allows.
    bool EquipItem(MetaUnitModelBase* unit, const UnitEquipStateInfo& stateInfo);
    [[nodiscard]] bool CanIncreaseRank(const MetaUnitModelBase& unit);
    [[nodiscard]] static bool MaxRankReached(const MetaUnitModelBase& unit);
    /// Consumes the worn set and moves the unit to its next rank, or marks its last rank reached.
    bool IncreaseRank(MetaUnitModelBase& unit);

    /// The campaign levels where the item drops, in level order: the passed levels whose replays pay it, then the
    /// current level when its first win does; unless `availableLevelOnly`, also every later level whose first win
    /// or replays pay it.
    [[nodiscard]] std::vector<ItemLocationInfo> GetItemLocationsAndLevels(const IItemConfig* config,
                                                                          bool availableLevelOnly) const;
    [[nodiscard]] std::vector<ItemLocationInfo> GetItemLocationsAndLevels(const ItemData& item,
                                                                          bool availableLevelOnly) const;

    int CalculatePossibleEquipActionsCount(const MetaUnitModelBase& unit);
    void UpdateEquipActionsCount(const MetaUnitModelBase& unit, bool throwEvent);
    /// The count last computed for the unit; it does not recompute.
    [[nodiscard]] int GetPossibleEquipActionsCount(const MetaUnitModelBase& unit) const;
    [[nodiscard]] int UnitsWithPossibleEquipActionsCount() const;
    [[nodiscard]] std::vector<int> UnitsWithPossibleEquipActions() const;

    [[nodiscard]] std::vector<Reward> GetBoxRewards(const ItemData& boxItem) const;
    [[nodiscard]] std::optional<Reward> GetDropGroupReward(const DropGroup& group, const ItemData& boxItem) const;

    std::shared_ptr<GameData> Data;

private:
    const ItemsBalance* _balance = nullptr;
    /// Unit id -> count, in the order the units were first counted.
    std::vector<std::pair<int, int>> _possibleEquipActionsCount;
    ScopedConnection _equipListUpdated;
    ScopedConnection _itemsListUpdated;
    std::shared_ptr<bool> _installed;
};

}  // namespace vh
